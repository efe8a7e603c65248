#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Dictionary.h"
#include "shared-logic/data/IdData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::protocol {

// The units this unit killed, with the count of kills.
class BullyAchievementData {
public:
    rt::Dictionary<std::shared_ptr<IdIntData>, std::int32_t, IdDataHash, IdDataEqual> Victims;
};

}  // namespace fox::protocol
