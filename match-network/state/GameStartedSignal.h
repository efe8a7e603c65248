#pragma once

#include <cstdint>
#include <optional>

#include "runtime/Object.h"

namespace fox::matchnet {

// The match has started; the start time only when the sender knows it.
class GameStartedSignal final : public rt::Object {
    FOX_CLASS(GameStartedSignal, "Signals.Gameplay.Gameplay.GameStartedSignal", rt::Object)
public:
    GameStartedSignal() = default;
    explicit GameStartedSignal(std::int32_t gameStartTime) : GameStartTime(gameStartTime) {}

    std::optional<std::int32_t> GameStartTime;
};

}  // namespace fox::matchnet
