/*
 * Declares a Def record that adds the level at which an item unlocks.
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

class ItemLevelLockDef : public shared::protocol::Def {
    FOX_CLASS(ItemLevelLockDef, "CorvidLib.SharedLogic.ItemLevelLockDef", shared::protocol::Def)
public:
    // The default 0 cannot be told apart from a stored 0.
    int32_t UnlockLevel = 0;
    FOX_RECORD(ItemLevelLockDef, FOX_KEY(0, Id), FOX_KEY(1, UnlockLevel))
};

}  // namespace fox::shared
