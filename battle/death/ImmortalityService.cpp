/*
 * Carries immortality from the match snapshots to the units' data and the display. Load subscribes
 * to the signals; each created unit with an id gets an ImmortalityController, and the current unit
 * also gets the ImmortalityUserController that runs the countdown. Both mode snapshots feed the
 * same OnSnapshot, which hands each damageable entry to the controller stored under its id. The
 * end-game signal closes the existing controllers to later snapshots.
 */
#include "battle/death/ImmortalityService.h"

#include <utility>

#include "backend/commands/DeveloperMode.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/ImmortalNetworkSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/state/DataCreatedSignal.h"
#include "match-network/state/SnapshotUpdatedSignal.h"

namespace fox::battle {

ImmortalityController::ImmortalityController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                             std::shared_ptr<core::SignalBus> bus,
                                             std::shared_ptr<core::ILogger> logger)
    : DataGroupController(data, std::move(logger)), _SignalBus(std::move(bus)) {}

void ImmortalityController::Display(bool active) {
    if (_SignalBus) _SignalBus->FireSignal(DisplayImmortalitySignal{active, Data ? Data->IdData : nullptr});
}

void ImmortalityController::OnSnapshot(const matchnet::protocol::DamageableDataSnapshot& entry) {
    // Only a difference from the last entry counts. _PreviousState starts empty, so a first false
    // is still displayed, while a first entry without a value does nothing. After true, an entry
    // without a value displays false and empties _PreviousState again.
    if (_Endgame || entry.Immortal == _PreviousState) return;
    if (Data && Data->ImmortalData) Data->ImmortalData->IsImmortal = entry.Immortal.value_or(false);
    Display(entry.Immortal.value_or(false));
    _PreviousState = entry.Immortal;
}

void ImmortalityController::OnEndGame() {
    _Endgame = true;
    if (Data && Data->ImmortalData) Data->ImmortalData->IsImmortal = true;
    Display(false);
}

ImmortalityUserController::ImmortalityUserController(std::shared_ptr<core::UnityEventProvider> provider,
                                                     ImmortalityTimerTextView* textView,
                                                     std::shared_ptr<core::SignalBus> bus,
                                                     std::shared_ptr<shared::protocol::IdIntData> unitId)
    : _EngineEventProvider(std::move(provider)),
      _TextView(textView),
      _SignalBus(std::move(bus)),
      _CurrentUserIdData(std::move(unitId)) {
    if (_TextView) _TextView->gameObject()->SetActive(false);
    if (_SignalBus)
        _SignalBus->Subscribe<matchnet::protocol::ImmortalityTimerStartSignal>(
            [this](const std::shared_ptr<matchnet::protocol::ImmortalityTimerStartSignal>& s) {
                if (s) OnTimerStart(*s);
            },
            this);
}

// Called by the service's Unload and again by the destructor, so it has to bear running twice. The
// signal handler captures this, so the subscription must end before the object does.
void ImmortalityUserController::Unload() {
    if (_SignalBus) _SignalBus->UnSubscribe<matchnet::protocol::ImmortalityTimerStartSignal>(this);
    _Timer.Reset();
    timerRunning_ = false;
}

void ImmortalityUserController::OnTimerStart(const matchnet::protocol::ImmortalityTimerStartSignal& signal) {
    _CommonImmortalTime = static_cast<float>(signal.ImmortalityTimeMs);
    // Each countdown gets its own wrapper. The signal hands it out, and Tick then writes the
    // remaining share into that same object.
    _ImmortalityNormalTime = std::make_shared<ImmortalityTimeWrapper>();
    _SignalBus->FireSignal(ProgressBarNotificationGamePlaySignal<ImmortalityTimeWrapper>(
        _ImmortalityNormalTime, _CurrentUserIdData));
    // The countdown keeps whole seconds only: 2500 ms run 2 s.
    const std::int32_t seconds = signal.ImmortalityTimeMs / 1000;
    timerEnd_ = engine::Time::unscaledTimeAsDouble() + seconds;
    timerRunning_ = true;
    // Drops the frame step of a countdown still running, so a second start signal begins anew with
    // one Tick per frame.
    _Timer.Reset();
    if (_EngineEventProvider) _Timer = _EngineEventProvider->OnUpdate().Subscribe([this] { Tick(); });
}

void ImmortalityUserController::Tick() {
    const double remaining = timerEnd_ - engine::Time::unscaledTimeAsDouble();
    if (remaining <= 0) {
        timerRunning_ = false;
        // Written here because no further Tick will run to bring the share down to zero.
        _ImmortalityNormalTime->NormalizedTime = 0;
        _Timer.Reset();
        return;
    }
    // The share is taken of the full time in milliseconds: with 4000 ms given and 1 s left it is 1
    // * 1000 / 4000 = 0.25. A given time of zero yields 0 instead of a division by zero.
    _ImmortalityNormalTime->NormalizedTime =
        _CommonImmortalTime > 0 ? static_cast<float>(remaining * 1000.0 / _CommonImmortalTime) : 0.0f;
}

ImmortalityController* ImmortalityService::ControllerOf(std::int32_t unitId) {
    // A lookup with operator[] would leave a null controller in the map, which the end-game loop
    // would then call.
    auto it = _ImmortalityControllers.find(unitId);
    return it == _ImmortalityControllers.end() ? nullptr : it->second.get();
}

void ImmortalityService::Load() {
    using matchnet::protocol::PointCaptureModeSnapshot;
    using matchnet::protocol::TeamDeathMatchModeSnapshot;
    using PointCapture = matchnet::SnapshotUpdatedSignal<PointCaptureModeSnapshot>;
    using TeamDeathMatch = matchnet::SnapshotUpdatedSignal<TeamDeathMatchModeSnapshot>;
    _SignalBus->Subscribe<PointCapture>(
        [this](const std::shared_ptr<PointCapture>& s) {
            if (s->RestoredDiffSnapshot) OnSnapshot(*s->RestoredDiffSnapshot);
        },
        this);
    _SignalBus->Subscribe<TeamDeathMatch>(
        [this](const std::shared_ptr<TeamDeathMatch>& s) {
            if (s->RestoredDiffSnapshot) OnSnapshot(*s->RestoredDiffSnapshot);
        },
        this);
    _SignalBus->Subscribe<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& s) {
            if (s->Data) OnUnitCreated(*s->Data);
        },
        this);
    // A developer tool: a production client never asks the server for immortality.
    _SignalBus->Subscribe<ImmortalLocalSignal>(
        [this](const ImmortalLocalSignal& s) {
            if (!backend::DeveloperMode::Enabled() || !_MessageSender) return;
            // Mode is reduced to on or off: above 0 sends true, otherwise false. The id is the one
            // kept when the current unit was created, and is null before that.
            _MessageSender->SendNetworkSignal(
                std::make_shared<matchnet::protocol::ImmortalNetworkSignal>(s.Mode > 0, _CurrentUserIdData),
                true, true);
        },
        this);
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) {
            for (auto& [id, controller] : _ImmortalityControllers) controller->OnEndGame();
        },
        this);
}

void ImmortalityService::Unload() {
    if (_UserController) _UserController->Unload();
}

void ImmortalityService::OnUnitCreated(const shared::protocol::UnitData& unit) {
    auto group =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::ImmortalityDataGroup>(
            unit);
    // The id is the map key, so a unit without one gets no controller.
    if (!group->IdData) return;
    if (group->CurrentData && group->CurrentData->IsCurrent()) {
        _CurrentUserIdData = group->IdData;
        auto* panel = _GameUiService ? _GameUiService->GetPanel<ImmortalityPanel>() : nullptr;
        // Without a UI service or panel the countdown still runs, just with no text view to hide.
        // If a current unit is created again, the new controller subscribes first, then the old
        // one is destroyed and removes only its own subscription.
        _UserController = std::make_unique<ImmortalityUserController>(
            _EngineEventProvider, panel ? panel->_TextView.get() : nullptr, _SignalBus, _CurrentUserIdData);
    }
    // A later unit with the same id replaces the controller, and the new one starts with no
    // previous state.
    _ImmortalityControllers[group->IdData->Id] =
        std::make_shared<ImmortalityController>(group, _SignalBus, _Logger);
}

void ImmortalityService::OnSnapshot(const matchnet::protocol::ModeSnapshotLists& restored) {
    if (!restored.DamageableSnapshots) return;
    for (const auto& entry : *restored.DamageableSnapshots) {
        if (!entry || !entry->Id) continue;
        // An id with no controller is passed over, so an entry that comes before its unit's
        // creation has no effect.
        if (auto* controller = ControllerOf(entry->Id->Id)) controller->OnSnapshot(*entry);
    }
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::ImmortalityController)
FOX_TYPE(fox::battle::ImmortalityService)
