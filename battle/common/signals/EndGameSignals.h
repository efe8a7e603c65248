#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Object.h"
#include "ui/input/BackClickSignal.h"

namespace fox::battle {

// The Next and Back buttons of the end screens (the device's back key fires Back too).
struct NextClickSignal {
    FOX_STRUCT(NextClickSignal, "Signals.UI.NextClickSignal")
};
using ui::BackClickSignal;

// Normal time again, the automatic Next with it (the units show sends it when the win/lose screen
// closes) ...
struct RestoreTimeScaleSignal {
    FOX_STRUCT(RestoreTimeScaleSignal, "Signals.Gameplay.RestoreTimeScaleSignal")
};
// ... and the same on a Next press.
struct RestoreOnlyTimeScaleSignal {
    FOX_STRUCT(RestoreOnlyTimeScaleSignal, "Signals.Gameplay.RestoreOnlyTimeScaleSignal")
};

// The last end screen was passed: back to the menu.
struct LeaveSignal {
    FOX_STRUCT(LeaveSignal, "Signals.Gameplay.LeaveSignal")
};

// The slow motion is over and the end screen stands.
struct ThrowEndGameScreen {
    FOX_STRUCT(ThrowEndGameScreen, "Signals.Gameplay.ThrowEndGameScreen")
    std::optional<std::int32_t> WinnerTeamIndex;
};

// For the analytics: the map and mode just played and whether the local team won.
struct PlayOnMapSignal {
    FOX_STRUCT(PlayOnMapSignal, "Signals.Analytics.PlayOnMapSignal")
    std::string Map;
    std::string Mode;
    bool IsWin = false;
};

}  // namespace fox::battle
