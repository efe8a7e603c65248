/*
 * Declares a Def record for melee settings based on a number of rays and their length.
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

class ItemMeleeDef : public shared::protocol::Def {
    FOX_CLASS(ItemMeleeDef, "CorvidLib.SharedLogic.ItemMeleeDef", shared::protocol::Def)
public:
    int32_t RayNumber = 0;
    float RayLength = 0.0f;
    // Range is a list of floats, not one number, and the list can be null.
    rt::Nullable<std::vector<float>> Range;
    FOX_RECORD(ItemMeleeDef, FOX_KEY(0, Id), FOX_KEY(1, RayNumber), FOX_KEY(2, RayLength), FOX_KEY(3, Range))
};

}  // namespace fox::shared
