/*
 * Declares a Def record that combines a list of nullable strings, a list of integers, a cost and a
 * pool id.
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

class ItemCaseCellGroupDef : public shared::protocol::Def {
    FOX_CLASS(ItemCaseCellGroupDef, "CorvidLib.SharedLogic.ItemCaseCellGroupDef", shared::protocol::Def)
public:
    // Null can occur at two levels, the list and each entry; in Weights just the list can be null.
    rt::Nullable<std::vector<rt::Nullable<std::string>>> ItemsGroups;
    rt::Nullable<std::vector<int32_t>> Weights;
    int32_t CustomCost = 0;
    rt::Nullable<std::string> PoolId;
    FOX_RECORD(ItemCaseCellGroupDef, FOX_KEY(0, Id), FOX_KEY(1, ItemsGroups), FOX_KEY(2, Weights),
               FOX_KEY(3, CustomCost), FOX_KEY(4, PoolId))
};

}  // namespace fox::shared
