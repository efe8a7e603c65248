#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemSoundDef : public protocol::Def {
    FOX_CLASS(ItemSoundDef, "CorvidLib.SharedLogic.ItemSoundDef", protocol::Def)
public:
    rt::Nullable<std::string> WeaponEventsMapPath;
    FOX_RECORD(ItemSoundDef, FOX_KEY(0, Id), FOX_KEY(1, WeaponEventsMapPath))
};

}  // namespace fox::shared
