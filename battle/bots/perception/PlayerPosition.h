#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/bots/brain/BotControlDataGroup.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::ai {

// Where a unit is for the bots: its graph node (-1 until known), team, and the first-person view
// whose position and facing it sees from.
class PlayerPosition final : public rt::Object {
    FOX_CLASS(PlayerPosition, "GamePlay.AI.PlayerPosition", rt::Object)
public:
    std::shared_ptr<shared::protocol::IdIntData> Id;
    std::int32_t Node = -1;
    std::int32_t Team = 0;
    engine::Ref<engine::Transform> Transform;
    std::shared_ptr<BotControlDataGroup> DataGroup;

    std::int32_t UnitId() const { return Id ? Id->Id : -1; }
    bool IsAlive() const { return DataGroup && !DataGroup->IsDead(); }
};

using PlayerPositions = std::vector<std::shared_ptr<PlayerPosition>>;
using TransformList = std::vector<engine::Ref<engine::Transform>>;

// One recent hit on a unit.
struct AttackerInfo {
    float LifeTime = 0;
    std::shared_ptr<shared::protocol::IdIntData> IdData;
    float DamageAmount = 0;
};

}  // namespace fox::battle::ai
