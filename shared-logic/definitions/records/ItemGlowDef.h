/*
 * Declares a Def record of glow settings, one switch and four floats, stored by value.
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

class ItemGlowDef : public shared::protocol::Def {
    FOX_CLASS(ItemGlowDef, "CorvidLib.SharedLogic.ItemGlowDef", shared::protocol::Def)
public:
    // A default-built record is inactive with every number at 0, so no null checks are needed.
    bool IsActive = false;
    float RaiseTime = 0.0f;
    float DropTime = 0.0f;
    float DropDelayTime = 0.0f;
    float OnShotGlow = 0.0f;
    FOX_RECORD(ItemGlowDef, FOX_KEY(0, Id), FOX_KEY(1, IsActive), FOX_KEY(2, RaiseTime), FOX_KEY(3, DropTime),
               FOX_KEY(4, DropDelayTime), FOX_KEY(5, OnShotGlow))
};

}  // namespace fox::shared
