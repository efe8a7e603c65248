#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Dictionary.h"
#include "shared-logic/data/IdData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::protocol {

// The units that killed this one, with the count of kills.
class RevengeAchievementData {
public:
    rt::Dictionary<std::shared_ptr<IdIntData>, std::int32_t, IdDataHash, IdDataEqual> KillersForRevenge;
};

}  // namespace fox::protocol
