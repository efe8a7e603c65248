#pragma once

#include "runtime/Object.h"

namespace fox::battle {

// The battle's panel sets, switched as one by the battle UI service.
class GameUiState : public rt::Object {
    FOX_CLASS(GameUiState, "UI.States.GameUiState", rt::Object)
};

#define FOX_BATTLE_UI_STATE(Name)                                 \
    class Name final : public GameUiState {                       \
        FOX_CLASS(Name, "Gameplay.UI.States." #Name, GameUiState) \
    };

FOX_BATTLE_UI_STATE(SelectEquipmentState)
FOX_BATTLE_UI_STATE(PrepareMatchState)
FOX_BATTLE_UI_STATE(SpawningState)
FOX_BATTLE_UI_STATE(LiveState)
FOX_BATTLE_UI_STATE(KilledState)
FOX_BATTLE_UI_STATE(DeadState)

#undef FOX_BATTLE_UI_STATE

}  // namespace fox::battle
