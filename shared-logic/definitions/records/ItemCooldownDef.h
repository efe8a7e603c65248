/*
 * Declares a Def record that adds a single number.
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

class ItemCooldownDef : public shared::protocol::Def {
    FOX_CLASS(ItemCooldownDef, "CorvidLib.SharedLogic.ItemCooldownDef", shared::protocol::Def)
public:
    // This is a float, whereas the Cooldown in ItemCaseDef is an int32_t.
    float Cooldown = 0.0f;
    FOX_RECORD(ItemCooldownDef, FOX_KEY(0, Id), FOX_KEY(1, Cooldown))
};

}  // namespace fox::shared
