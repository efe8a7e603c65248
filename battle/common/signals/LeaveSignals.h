#pragma once

#include "runtime/Object.h"

namespace fox::battle {

// The leave confirmation's buttons.
struct ForceLeaveClickSignal {
    FOX_STRUCT(ForceLeaveClickSignal, "Signals.UI.ForceLeaveClickSignal")
};
struct CancelLeaveClickSignal {
    FOX_STRUCT(CancelLeaveClickSignal, "Signals.UI.CancelLeaveClickSignal")
};
// Everybody else has left the room.
struct RoomEmptySignal {
    FOX_STRUCT(RoomEmptySignal, "Signals.Gameplay.RoomEmptySignal")
};
// Declared for a continue-battle button.
struct ContinueBattleClickSignal {
    FOX_STRUCT(ContinueBattleClickSignal, "Signals.UI.ContinueBattleClickSignal")
};
// Opens the in-game settings pop-up.
struct InGameSettingsNotificationSignal {
    FOX_STRUCT(InGameSettingsNotificationSignal, "Signals.UI.InGameSettingsNotificationSignal")
};
// The in-game settings' leave entry: asks for confirmation as global notification 12.
struct TryLeaveBattleSignal {
    FOX_STRUCT(TryLeaveBattleSignal, "Signals.UI.TryLeaveBattleSignal")
    static constexpr int NotificationId = 12;
};

}  // namespace fox::battle
