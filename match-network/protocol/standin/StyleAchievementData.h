#pragma once

#include <cstdint>

#include "match-network/protocol/standin/DamageResultType.h"
#include "runtime/Dictionary.h"

namespace fox::protocol {

// Counts of a unit's kills by their kind.
class StyleAchievementData {
public:
    rt::Dictionary<DamageResultType, std::int32_t> StyledKills;

    void Reset() { StyledKills.clear(); }
};

}  // namespace fox::protocol
