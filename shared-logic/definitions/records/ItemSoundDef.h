/*
 * Holds a definition record that ties an inherited Id to the path of a weapon events map, kept as
 * nullable text and not loaded here.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemSoundDef : public shared::protocol::Def {
    FOX_CLASS(ItemSoundDef, "CorvidLib.SharedLogic.ItemSoundDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> WeaponEventsMapPath;
    FOX_RECORD(ItemSoundDef, FOX_KEY(0, Id), FOX_KEY(1, WeaponEventsMapPath))
};

}  // namespace fox::shared
