/*
 * Defines the local player's play states as small objects whose one action is to switch the battle
 * UI to a matching UI state on entry. The base class keeps the UI service and supplies empty
 * hooks, so each concrete state overrides OnEnter alone. The states decide no transitions; that is
 * left to the service that owns the state machine.
 */
#pragma once

#include <memory>

#include "battle/common/state-machines/IState.h"
#include "battle/common/ui/GameUiService.h"
#include "runtime/Object.h"

namespace fox::battle {

// A play state of the local player: on entry it shows its panel set.
class IUIState : public IState {
    FOX_INTERFACE(IUIState, "Gameplay.GameState.IUIState", IState)
};

class GameState : public rt::Object, public IUIState {
    FOX_CLASS(GameState, "Gameplay.GameState.GameState", rt::Object, IUIState)
public:
    // The service must not be null, since the derived states call through it unchecked.
    explicit GameState(std::shared_ptr<GameUiService> uiService) : _UiService(std::move(uiService)) {}
    void ExecuteLate() override {}
    void OnEnter() override {}
    void Execute() override {}
    void ExecuteFixed() override {}
    void OnExit() override {}

protected:
    std::shared_ptr<GameUiService> _UiService;
};

class InitialState final : public GameState {
    FOX_CLASS(InitialState, "Gameplay.GameState.InitialState", GameState)
public:
    using GameState::GameState;
    // Shows the same UI state as InBattleEquipmentSelectionState. The types differ because
    // accepting the equipment leads to the spawn from here, but back to the last state from there.
    void OnEnter() override { _UiService->SwitchToUIState<SelectEquipmentState>(); }
};

// Its type is tested when the match starts: only a player in this state is made alive by that
// signal.
class LocalUnitPrepareState final : public GameState {
    FOX_CLASS(LocalUnitPrepareState, "Gameplay.GameState.LocalUnitPrepareState", GameState)
public:
    using GameState::GameState;
    void OnEnter() override { _UiService->SwitchToUIState<PrepareMatchState>(); }
};

class WaitForLocalSpawnClickState final : public GameState {
    FOX_CLASS(WaitForLocalSpawnClickState, "Gameplay.GameState.WaitForLocalSpawnClickState", GameState)
public:
    using GameState::GameState;
    void OnEnter() override { _UiService->SwitchToUIState<SpawningState>(); }
};

// Reached by a driver change in a started match, by the start itself from the prepare state, and
// by a resurrection; entry is the same for each.
class LocalUnitAliveState final : public GameState {
    FOX_CLASS(LocalUnitAliveState, "Gameplay.GameState.LocalUnitAliveState", GameState)
public:
    using GameState::GameState;
    void OnEnter() override { _UiService->SwitchToUIState<LiveState>(); }
};

class InBattleEquipmentSelectionState final : public GameState {
    FOX_CLASS(InBattleEquipmentSelectionState, "Gameplay.GameState.InBattleEquipmentSelectionState",
              GameState)
public:
    using GameState::GameState;
    void OnEnter() override { _UiService->SwitchToUIState<SelectEquipmentState>(); }
};

class LocalUnitIsDiedState final : public GameState {
    FOX_CLASS(LocalUnitIsDiedState, "Gameplay.GameState.LocalUnitIsDiedState", GameState)
public:
    LocalUnitIsDiedState(std::shared_ptr<GameUiService> uiService, bool killed)
        : GameState(std::move(uiService)), _Killed(killed) {}
    void OnEnter() override {
        if (_Killed)
            _UiService->SwitchToUIState<KilledState>();
        else
            _UiService->SwitchToUIState<DeadState>();
    }

private:
    // Fixed at construction, so entering the same object again picks the same screen.
    bool _Killed = false;
};

}  // namespace fox::battle
