#pragma once

#include <memory>

#include "runtime/Dictionary.h"
#include "shared-logic/data/IdData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// The damage a unit received, by dealer, for the assists of its death.
class AssistAchievementData {
public:
    explicit AssistAchievementData(float maxHealth) : MaxHealth(maxHealth) {}

    float MaxHealth = 0;
    rt::Dictionary<std::shared_ptr<shared::protocol::IdIntData>, float, shared::protocol::IdDataHash,
                   shared::protocol::IdDataEqual>
        ReceivedDamage;

    void Reset() { ReceivedDamage.clear(); }
};

}  // namespace fox::matchnet::protocol
