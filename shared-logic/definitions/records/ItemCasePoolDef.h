/*
 * Declares a Def record that ties an item id to a pool id, with integer settings for that pairing.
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

class ItemCasePoolDef : public shared::protocol::Def {
    FOX_CLASS(ItemCasePoolDef, "CorvidLib.SharedLogic.ItemCasePoolDef", shared::protocol::Def)
public:
    // This id is separate from the inherited Id, and its key entry uses the same spelling.
    rt::Nullable<std::string> PooId;
    rt::Nullable<std::string> ItemId;
    int32_t Weight = 0;
    int32_t Count = 0;
    int32_t ViewPriority = 0;
    FOX_RECORD(ItemCasePoolDef, FOX_KEY(0, Id), FOX_KEY(1, PooId), FOX_KEY(2, ItemId), FOX_KEY(3, Weight),
               FOX_KEY(4, Count), FOX_KEY(5, ViewPriority))
};

}  // namespace fox::shared
