#pragma once

#include <cstdint>

#include "match-network/protocol/configs/achievements/IntCondition.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// Passes a value of at least Data (not only a greater one).
class IsGreatherCondition : public IntCondition {
    FOX_CLASS(IsGreatherCondition, "GameServerProtocol.Sources.Data.Configs.IsGreatherCondition",
              IntCondition)
public:
    IsGreatherCondition() = default;
    explicit IsGreatherCondition(std::int32_t data) : IntCondition(data) {}

    bool IsOk(std::int32_t value) const override { return value >= Data; }
    FOX_RECORD(IsGreatherCondition, FOX_KEY(0, Data))
};

}  // namespace fox::matchnet::match
