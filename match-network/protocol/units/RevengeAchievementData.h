#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Dictionary.h"
#include "shared-logic/data/IdData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// The units that killed this one, with the count of kills.
class RevengeAchievementData {
public:
    rt::Dictionary<std::shared_ptr<shared::protocol::IdIntData>, std::int32_t, shared::protocol::IdDataHash,
                   shared::protocol::IdDataEqual>
        KillersForRevenge;
};

}  // namespace fox::matchnet::protocol
