/*
 * Translates battle signals into play states of the local player and hands each new state to the
 * state machine. In a usual run the creation of the current unit's data raises SpawnIntentSignal,
 * which leads to the spawn state; a driver change then gives the prepare or the alive state, and
 * deaths and resurrections move between died and alive. Unit signals that concern other players
 * are dropped.
 */
#include "battle/match-flow/play-states/GameContextPlayUiStatesService.h"

#include <stdexcept>

#include "battle/common/signals/HeadlessPlay.h"
#include "match-network/protocol/model/UnitStateDataGroup.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "shared-logic/data/CurrentClientData.h"

namespace fox::battle {

// A missing unit, or one without CurrentClientData, counts as not current.
bool GameContextPlayUiStatesService::IsCurrent(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    if (!unit) return false;
    auto current = unit->GetData<shared::protocol::CurrentClientData>();
    return current && current->IsCurrent();
}

// False while the unit's state group, its local data or its driver data is missing. Missing
// CurrentClientData does not end the check; it goes to IsPlayerUnit as false.
bool GameContextPlayUiStatesService::IsLocalPlayer(std::int32_t unitId) const {
    auto state = _Context->GetDataGroupById<matchnet::protocol::UnitStateDataGroup>(unitId);
    return state && state->LocalData && state->DriverData && state->LocalData->_IsLocal &&
           IsPlayerUnit(state->LocalData->IsLocal(), state->DriverData->DriverType,
                        state->CurrentClientData && state->CurrentClientData->IsCurrent());
}

void GameContextPlayUiStatesService::Load() {
    // Checked once here because the handlers and the states call through both pointers without
    // testing them.
    if (!_GameUiService || !_GameContextServerStateService)
        throw std::logic_error(
            "GameContextPlayUiStatesService loaded without the battle UI or the server state");
    auto& bus = *_SignalBus;
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && IsCurrent(s->Data)) _SignalBus->FireSignal(SpawnIntentSignal{});
        },
        this);
    bus.Subscribe<ChangeDriverSignal>(
        [this](const ChangeDriverSignal& s) {
            if (!IsCurrent(s.Data)) return;
            // Before the start the unit waits in the prepare state until GameStartedSignal; after
            // it, it is alive at once.
            if (_GameContextServerStateService->GameStarted())
                Change<LocalUnitAliveState>();
            else
                Change<LocalUnitPrepareState>();
        },
        this);
    bus.Subscribe<SpawnIntentSignal>(
        [this](const SpawnIntentSignal&) { Change<WaitForLocalSpawnClickState>(); }, this);
    bus.Subscribe<EquipmentSelectionIntentSignal>(
        [this](const EquipmentSelectionIntentSignal&) {
            _Logger->Log("EquipmentSelectionIntentSignal received");
            Change<InBattleEquipmentSelectionState>();
        },
        this);
    bus.Subscribe<DeathLocalSignal>(
        [this](const DeathLocalSignal& s) {
            // The argument tells whether the signal names a killer, which decides between the
            // killed and the dead screen.
            if (s.ReceiverId && IsLocalPlayer(s.ReceiverId->Id))
                Change<LocalUnitIsDiedState>(s.KillerId != nullptr);
        },
        this);
    bus.Subscribe<ResurrectSignal>(
        [this](const ResurrectSignal& s) {
            if (s.Id && IsLocalPlayer(s.Id->Id)) Change<LocalUnitAliveState>();
        },
        this);
    // This drops its own subscription with the others, so a late death or resurrection can't put a
    // play screen over the end screens.
    bus.Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { _SignalBus->UnSubscribeFromAll(this); }, this);
    bus.Subscribe<matchnet::GameStartedSignal>(
        [this](const std::shared_ptr<matchnet::GameStartedSignal>&) {
            // A player still spawning or choosing equipment stays there; only the prepare state
            // moves on.
            if (_GamePlayStateMachine->IsCurrentState<LocalUnitPrepareState>()) Change<LocalUnitAliveState>();
        },
        this);
    bus.Subscribe<AcceptEquipmentClickSignal>(
        [this](const AcceptEquipmentClickSignal&) {
            if (_GamePlayStateMachine->IsCurrentState<InitialState>()) {
                _SignalBus->FireSignal(SpawnIntentSignal{});
            } else if (_GamePlayStateMachine->IsCurrentState<InBattleEquipmentSelectionState>()) {
                // Goes back to the state held before the selection instead of making a new one.
                _GamePlayStateMachine->SwitchToLastState();
            } else {
                const auto& current = _GamePlayStateMachine->CurrentState();
                _Logger->LogError(std::string("_GamePlayStateMachine.CurrentState is ") +
                                  (current ? current->GetType().Name() : std::string("null")));
            }
        },
        this);
    // The handlers that change or test the state dereference this pointer, so their signals must
    // not arrive before Load is done.
    _GamePlayStateMachine = std::make_unique<DataStateMachine<IUIState>>();
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::GameContextPlayUiStatesService)
