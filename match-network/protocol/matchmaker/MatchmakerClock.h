#pragma once

#include <chrono>
#include <functional>

namespace fox::matchnet::matchmaker {

// The time the matchmaker's waits read; tests put a hand-stepped one in its place.
using MatchmakerClock = std::function<std::chrono::milliseconds()>;

inline MatchmakerClock SteadyMatchmakerClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
}

}  // namespace fox::matchnet::matchmaker
