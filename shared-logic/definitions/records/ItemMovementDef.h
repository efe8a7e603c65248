/*
 * Holds a definition record whose one field of its own is a float modifier, kept under key 1 after
 * the Id inherited from Def.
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

class ItemMovementDef : public shared::protocol::Def {
    FOX_CLASS(ItemMovementDef, "CorvidLib.SharedLogic.ItemMovementDef", shared::protocol::Def)
public:
    float SpeedMod = 0.0f;
    FOX_RECORD(ItemMovementDef, FOX_KEY(0, Id), FOX_KEY(1, SpeedMod))
};

}  // namespace fox::shared
