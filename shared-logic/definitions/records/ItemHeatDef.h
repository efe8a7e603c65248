/*
 * Declares a Def record that holds a heating and a cooling speed.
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

class ItemHeatDef : public shared::protocol::Def {
    FOX_CLASS(ItemHeatDef, "CorvidLib.SharedLogic.ItemHeatDef", shared::protocol::Def)
public:
    float HeatingSpeed = 0.0f;
    // This is a field of its own, not derived from HeatingSpeed; both start at 0.
    float CoolingSpeed = 0.0f;
    FOX_RECORD(ItemHeatDef, FOX_KEY(0, Id), FOX_KEY(1, HeatingSpeed), FOX_KEY(2, CoolingSpeed))
};

}  // namespace fox::shared
