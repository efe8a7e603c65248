/*
 * Holds a definition record that ties an inherited Id to two separate texts, either of which may
 * be null independently of the other.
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

class ItemNameDef : public shared::protocol::Def {
    FOX_CLASS(ItemNameDef, "CorvidLib.SharedLogic.ItemNameDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> Name;
    rt::Nullable<std::string> SoundsName;
    FOX_RECORD(ItemNameDef, FOX_KEY(0, Id), FOX_KEY(1, Name), FOX_KEY(2, SoundsName))
};

}  // namespace fox::shared
