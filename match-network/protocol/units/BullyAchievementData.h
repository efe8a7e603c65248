#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Dictionary.h"
#include "shared-logic/data/IdData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// The units this unit killed, with the count of kills.
class BullyAchievementData {
public:
    rt::Dictionary<std::shared_ptr<shared::protocol::IdIntData>, std::int32_t, shared::protocol::IdDataHash,
                   shared::protocol::IdDataEqual>
        Victims;
};

}  // namespace fox::matchnet::protocol
