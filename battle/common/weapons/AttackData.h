#pragma once

#include <memory>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/data/DamageResultType.h"
#include "shared-logic/data/HitData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::weapons {

// What one ray or one blow did: where it hit, whom, and the damage it is worth.
class AttackData final : public rt::Object {
    FOX_CLASS(AttackData, "GamePlay.Attack.AttackData", rt::Object)
public:
    // None for a miss or a hit on the world.
    std::shared_ptr<shared::protocol::IdIntData> ReceiverId;
    bool IsCriticalHit = false;
    std::shared_ptr<shared::protocol::HitData> HitData;
    float Damage = 0;
    float Distance = 0;
    float ArmorMod = 0;
    float CriticalMod = 0;
    shared::protocol::DamageResultType OnKillAchievement = shared::protocol::DamageResultType::None;
    bool IsKill = false;
};

using AttackDataList = std::vector<std::shared_ptr<AttackData>>;

}  // namespace fox::battle::weapons
