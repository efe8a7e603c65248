/*
 * Holds the spread settings of a definition: a minimum, a heat maximum, modifiers for crouching,
 * moving and aiming, and the heating and cooling amounts.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/base/ComplexValue.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemSpreadDef : public shared::protocol::Def {
    FOX_CLASS(ItemSpreadDef, "CorvidLib.SharedLogic.ItemSpreadDef", shared::protocol::Def)
public:
    float MinimumSpread = 0.0f;
    // The one spread setting that is an object and not a plain float; it starts null, so check it
    // before use.
    std::shared_ptr<ComplexValue> MaxHeatSpread;
    float CrouchSpreadMod = 0.0f;
    float MoveSpreadMod = 0.0f;
    float AimSpreadMod = 0.0f;
    float SpreadHeatOnShot = 0.0f;
    float SpreadCooling = 0.0f;
    bool IsActive = false;
    FOX_RECORD(ItemSpreadDef, FOX_KEY(0, Id), FOX_KEY(1, MinimumSpread), FOX_KEY(2, MaxHeatSpread),
               FOX_KEY(3, CrouchSpreadMod), FOX_KEY(4, MoveSpreadMod), FOX_KEY(5, AimSpreadMod),
               FOX_KEY(6, SpreadHeatOnShot), FOX_KEY(7, SpreadCooling), FOX_KEY(8, IsActive))
};

}  // namespace fox::shared
