/*
 * Declares the battle's UI states as types that differ in their names and panel lists and add no
 * behaviour of their own. States used during play derive straight from GameUiState, an alias of
 * ui::UIState, while the four end screens go through EndGameUIState. Most constructors are defined
 * in GameUiStates.cpp, where the panel types are known; the two states with an empty list are
 * complete here.
 */
#pragma once

#include "ui/panels/CommonStates.h"
#include "ui/panels/UIState.h"

namespace fox::battle {

// The battle's panel sets, switched as one by the battle UI service; each state's constructor names
// its panels.
using GameUiState = ui::UIState;
using ui::UserSettingsState;

// The string given to FOX_CLASS is the type's runtime name and is separate from the C++ namespace,
// so renaming or moving the class does not change it.
class SelectEquipmentState final : public GameUiState {
    FOX_CLASS(SelectEquipmentState, "Gameplay.UI.States.SelectEquipmentState", GameUiState)
public:
    SelectEquipmentState();
};
class SpawningState final : public GameUiState {
    FOX_CLASS(SpawningState, "Gameplay.UI.States.SpawningState", GameUiState)
public:
    SpawningState();
};
class DeadState final : public GameUiState {
    FOX_CLASS(DeadState, "Gameplay.UI.States.DeadState", GameUiState)
public:
    DeadState();
};
// Separate from DeadState because its list also holds the killer's equipment and the personal
// stats.
class KilledState final : public GameUiState {
    FOX_CLASS(KilledState, "Gameplay.UI.States.KilledState", GameUiState)
public:
    KilledState();
};
class PrepareMatchState final : public GameUiState {
    FOX_CLASS(PrepareMatchState, "Gameplay.UI.States.PrepareMatchState", GameUiState)
public:
    PrepareMatchState();
};
class LiveState final : public GameUiState {
    FOX_CLASS(LiveState, "Gameplay.UI.States.LiveState", GameUiState)
public:
    LiveState();
};
// A state of its own rather than a mode of LiveState, so aiming swaps the whole panel set.
class SniperAimingState final : public GameUiState {
    FOX_CLASS(SniperAimingState, "Gameplay.UI.States.SniperAimingState", GameUiState)
public:
    SniperAimingState();
};
// Listed by no service.
class DevelopState final : public GameUiState {
    FOX_CLASS(DevelopState, "Gameplay.UI.States.DevelopState", GameUiState)
public:
    // The empty list means that this state names no panels at all.
    DevelopState() : GameUiState({}) {}
};

// The state before the end screens, whatever the battle UI showed; listed by no service.
class AnyUIState final : public GameUiState {
    FOX_CLASS(AnyUIState, "Gameplay.UI.States.AnyUIState", GameUiState)
public:
    // Empty as well: the type serves as a marker, and its list says nothing about which panels
    // were visible before.
    AnyUIState() : GameUiState({}) {}
};

// The end-of-match screens.
class EndGameUIState : public GameUiState {
    // Not final, so that the end screens can derive from it; a type test against this class
    // matches all four. It takes over the base's constructors, which lets each screen pass its own
    // panel list straight through.
    FOX_CLASS(EndGameUIState, "Gameplay.UI.States.EndGameUIState", GameUiState)
protected:
    using GameUiState::GameUiState;
};
class MvpShowGameState final : public EndGameUIState {
    FOX_CLASS(MvpShowGameState, "Gameplay.UI.States.MvpShowGameState", EndGameUIState)
public:
    MvpShowGameState();
};
class WinLoseState final : public EndGameUIState {
    FOX_CLASS(WinLoseState, "Gameplay.UI.States.WinLoseState", EndGameUIState)
public:
    WinLoseState();
};
class TeamResultsState final : public EndGameUIState {
    FOX_CLASS(TeamResultsState, "Gameplay.UI.States.TeamResultsState", EndGameUIState)
public:
    TeamResultsState();
};
class RewardingState final : public EndGameUIState {
    FOX_CLASS(RewardingState, "Gameplay.UI.States.RewardingState", EndGameUIState)
public:
    RewardingState();
};

}  // namespace fox::battle
