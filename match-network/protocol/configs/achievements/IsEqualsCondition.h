/*
 * Supplies the exact-match test of the int conditions, with the operand inherited from
 * GenericCondition.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/configs/achievements/IntCondition.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// Passes a value equal to Data.
class IsEqualsCondition : public IntCondition {
    FOX_CLASS(IsEqualsCondition, "GameServerProtocol.Sources.Data.Configs.IsEqualsCondition", IntCondition)
public:
    IsEqualsCondition() = default;
    explicit IsEqualsCondition(std::int32_t data) : IntCondition(data) {}

    // With Data 3 this passes 3 and rejects 2 and 4, whereas IsGreatherCondition would also pass
    // 4.
    bool IsOk(std::int32_t value) const override { return value == Data; }
    FOX_RECORD(IsEqualsCondition, FOX_KEY(0, Data))
};

}  // namespace fox::matchnet::match
