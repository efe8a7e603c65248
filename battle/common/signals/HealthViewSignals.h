#pragma once

#include "runtime/Object.h"

// What the battle's health views and the developer-mode gate tell each other.
namespace fox::battle {

// Fired by the health views' service once it has loaded; the gate answers in developer mode.
struct HealthViewServiceLoadedSignal {
    FOX_STRUCT(HealthViewServiceLoadedSignal, "GamePlay.DevMode.HealthViewServiceLoadedSignal")
};

// Whether the health views mark the bots.
struct MarkBotsSignal {
    FOX_STRUCT(MarkBotsSignal, "GamePlay.DevMode.MarkBotsSignal")
    bool MarkBots = false;
};

}  // namespace fox::battle
