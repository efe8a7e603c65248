/*
 * Declares a Def record that describes a case through a list of cell ids, a group and plain
 * numeric settings.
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

class ItemCaseDef : public shared::protocol::Def {
    FOX_CLASS(ItemCaseDef, "CorvidLib.SharedLogic.ItemCaseDef", shared::protocol::Def)
public:
    // The list can be null, and so can a string inside it, so check both before reading an id.
    rt::Nullable<std::vector<rt::Nullable<std::string>>> CellsIds;
    rt::Nullable<std::string> Group;
    int32_t Cost = 0;
    int32_t ExpensiveCellsCount = 0;
    // The ratio and both multipliers are floats, while Cost and Cooldown are whole numbers.
    float ExpensiveCellsRatio = 0.0f;
    int32_t Cooldown = 0;
    bool IsDoublePrice = false;
    float StartSaleMultiplier = 0.0f;
    float MaxSaleMultiplier = 0.0f;
    FOX_RECORD(ItemCaseDef, FOX_KEY(0, Id), FOX_KEY(1, CellsIds), FOX_KEY(2, Group), FOX_KEY(3, Cost),
               FOX_KEY(4, ExpensiveCellsCount), FOX_KEY(5, ExpensiveCellsRatio), FOX_KEY(6, Cooldown),
               FOX_KEY(7, IsDoublePrice), FOX_KEY(8, StartSaleMultiplier), FOX_KEY(9, MaxSaleMultiplier))
};

}  // namespace fox::shared
