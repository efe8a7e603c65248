/*
 * Defines the UI states as empty types that differ only by their class. GameUiService creates one
 * with each switch and hands it to its listeners, which can tell the states apart by type.
 */
#pragma once

#include "runtime/Object.h"

namespace fox::battle {

// The battle's panel sets, switched as one by the battle UI service.
class GameUiState : public rt::Object {
    FOX_CLASS(GameUiState, "UI.States.GameUiState", rt::Object)
};

// A state must derive from GameUiState and be default-constructible, because SwitchToUIState
// builds it without arguments.
class SelectEquipmentState final : public GameUiState {
    FOX_CLASS(SelectEquipmentState, "Gameplay.UI.States.SelectEquipmentState", GameUiState)
};
class PrepareMatchState final : public GameUiState {
    FOX_CLASS(PrepareMatchState, "Gameplay.UI.States.PrepareMatchState", GameUiState)
};
class SpawningState final : public GameUiState {
    FOX_CLASS(SpawningState, "Gameplay.UI.States.SpawningState", GameUiState)
};
class LiveState final : public GameUiState {
    FOX_CLASS(LiveState, "Gameplay.UI.States.LiveState", GameUiState)
};
class KilledState final : public GameUiState {
    FOX_CLASS(KilledState, "Gameplay.UI.States.KilledState", GameUiState)
};
class DeadState final : public GameUiState {
    FOX_CLASS(DeadState, "Gameplay.UI.States.DeadState", GameUiState)
};

}  // namespace fox::battle
