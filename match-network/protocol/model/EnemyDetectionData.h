#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet::protocol {

// The units a unit sees, and for the enemies among them their alignment with its aim: arrays indexed
// 0..EnemiesInViewCount-1. Client-side only.
class EnemyDetectionData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(EnemyDetectionData, "FG.Gameplay.Data.EnemyDetectionData", rt::Object, shared::protocol::IData)
public:
    // The views of the units in view (their view containers).
    std::vector<std::shared_ptr<rt::Object>> PlayersInView;
    std::int32_t EnemiesInViewCount = 0;
    std::vector<float> EnemyRotationDistances;
    std::vector<float> EnemyDots;
    std::vector<float> EnemyDistances;
    std::vector<std::array<float, 3>> EnemyDirections;
    core::ReactiveProperty<bool> EnemyTargeted;
    core::ReactiveProperty<bool> EnemiesAround;
    bool EnemyClose = false;
    std::shared_ptr<rt::Object> FocusedTarget;
    std::vector<std::shared_ptr<rt::Object>> HighlightedTargets;
};

}  // namespace fox::matchnet::protocol
