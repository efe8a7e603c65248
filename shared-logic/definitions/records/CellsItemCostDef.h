/*
 * Defines a record that adds a cost to the Id inherited from Def.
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

class CellsItemCostDef : public shared::protocol::Def {
    FOX_CLASS(CellsItemCostDef, "CorvidLib.SharedLogic.CellsItemCostDef", shared::protocol::Def)
public:
    // Not nullable, so an unset cost cannot be told from a cost of 0.
    int32_t Cost = 0;
    FOX_RECORD(CellsItemCostDef, FOX_KEY(0, Id), FOX_KEY(1, Cost))
};

}  // namespace fox::shared
