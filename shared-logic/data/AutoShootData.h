/*
 * Gathers the inputs of the automatic trigger in one component, and its record carries all five
 * fields.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// What the automatic trigger sees.
class AutoShootData : public rt::Object, public IData {
    FOX_CLASS(AutoShootData, "CommonProtocol.Data.AutoShootData", rt::Object, IData)
public:
    // Empty means that there is no distance, which is not the same as a distance of 0.
    std::optional<float> TargetDistance;
    bool IsCanAim = false;
    // A null list and an empty one are different states, so test for null before walking the
    // elements.
    rt::Nullable<std::vector<float>> EnemyRotationDistances;
    bool EnemyInSight = false;
    bool ShootByButton = false;
    FOX_RECORD(AutoShootData, FOX_KEY(0, TargetDistance), FOX_KEY(1, IsCanAim),
               FOX_KEY(2, EnemyRotationDistances), FOX_KEY(3, EnemyInSight), FOX_KEY(4, ShootByButton))
};

}  // namespace fox::shared::protocol
