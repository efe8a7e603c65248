#pragma once

#include <cstdint>
#include <memory>

#include "match-network/protocol/standin/IdIntDataKey.h"
#include "runtime/Dictionary.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::protocol {

// The units this unit killed, with the count of kills.
class BullyAchievementData {
public:
    rt::Dictionary<std::shared_ptr<IdIntData>, std::int32_t, IdIntDataValueHash, IdIntDataValueEqual> Victims;
};

}  // namespace fox::protocol
