#pragma once

#include "battle/match-flow/ui/GameUiStates.h"

namespace fox::battle {

// The state before the end screens, whatever the battle UI showed.
class AnyUIState final : public GameUiState {
    FOX_CLASS(AnyUIState, "Gameplay.UI.States.AnyUIState", GameUiState)
};

// The end-of-match screens.
class EndGameUIState : public GameUiState {
    FOX_CLASS(EndGameUIState, "Gameplay.UI.States.EndGameUIState", GameUiState)
};
class WinLoseState final : public EndGameUIState {
    FOX_CLASS(WinLoseState, "Gameplay.UI.States.WinLoseState", EndGameUIState)
};
class MvpShowGameState final : public EndGameUIState {
    FOX_CLASS(MvpShowGameState, "Gameplay.UI.States.MvpShowGameState", EndGameUIState)
};
class TeamResultsState final : public EndGameUIState {
    FOX_CLASS(TeamResultsState, "Gameplay.UI.States.TeamResultsState", EndGameUIState)
};
class RewardingState final : public EndGameUIState {
    FOX_CLASS(RewardingState, "Gameplay.UI.States.RewardingState", EndGameUIState)
};

// The user settings pop-up over the battle.
class UserSettingsState final : public GameUiState {
    FOX_CLASS(UserSettingsState, "Gameplay.UI.States.UserSettingsState", GameUiState)
};

}  // namespace fox::battle
