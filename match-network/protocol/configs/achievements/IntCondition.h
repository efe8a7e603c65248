#pragma once

#include <cstdint>

#include "match-network/protocol/configs/achievements/GenericCondition.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// A condition on an int; a union of the two tests.
class IntCondition : public GenericCondition<std::int32_t> {
    FOX_CLASS(IntCondition, "GameServerProtocol.Sources.Data.Configs.IntCondition",
              GenericCondition<std::int32_t>)
    FOX_UNION(IntCondition)
protected:
    IntCondition() = default;
    explicit IntCondition(std::int32_t data) : GenericCondition(data) {}
};

}  // namespace fox::matchnet::match
