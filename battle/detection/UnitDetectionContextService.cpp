/*
 * Keeps a detection controller and a container for each client slot of the match and drives them
 * by signals and the frame update. Load sizes both tables, each created unit then fills the slot
 * its id maps to, and the start signal has the controllers prepare. While the match runs and the
 * connection is up, a tick refreshes the containers first and only then updates the controllers,
 * so that no controller works with a container left over from the previous tick.
 */
#include "battle/detection/UnitDetectionContextService.h"

#include <utility>

#include "battle/common/aim/AimUnit.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/DataCreatedSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "runtime/Format.h"

namespace fox::battle::detection {

void UnitDetectionContextService::Load() {
    // Creates a settings service of its own when none was supplied, so the lookups below have one
    // to ask.
    if (!_SettingsGame) _SettingsGame = std::make_shared<core::SettingsGameService>();
    _AimSettings = _SettingsGame->GetSettings<aim::AimSettings>();
    _FocusSystemSettings = _SettingsGame->GetSettings<aim::FocusSystemSettings>();
    _VisibilitySettings = _SettingsGame->GetSettings<VisibilitySettings>();
    const std::size_t clients =
        _MatchData && _MatchData->ClientsData ? _MatchData->ClientsData->size() : static_cast<std::size_t>(0);
    // The tables get their final size here and do not grow as units arrive. Without client data
    // the size is 0, and OnDataCreated turns down each unit that reaches the slot check.
    _Controllers.assign(clients, nullptr);
    // The controllers are handed this same shared table, so a container stored later can be
    // reached by controllers built before it.
    _Containers = std::make_shared<UnitDetectionController::ContainerMap>(clients);

    auto& bus = *_SignalBus;
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnDataCreated(s->Data);
        },
        this);
    bus.Subscribe<matchnet::GameStartedSignal>(
        [this](const std::shared_ptr<matchnet::GameStartedSignal>&) {
            _Started = true;
            for (const auto& controller : _Controllers)
                if (controller) controller->Prepare();
        },
        this);
    bus.Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { _Started = false; }, this);
    bus.Subscribe<DeathLocalSignal>(
        [this](const DeathLocalSignal& s) {
            if (!s.ReceiverId) return;
            if (auto* controller = ControllerOf(s.ReceiverId->Id)) controller->OnDeath();
            if (auto* container = ContainerOf(s.ReceiverId->Id)) container->SetBodyEnabled(false);
        },
        this);
    bus.Subscribe<LiveLocalSignal>(
        [this](const LiveLocalSignal& s) {
            // Undoes only the body switch made at death; the controller is not told anything here.
            if (auto* container = s.Id ? ContainerOf(s.Id->Id) : nullptr) container->SetBodyEnabled(true);
        },
        this);
    bus.Subscribe<SniperZoomEnableSignal>(
        [this](const SniperZoomEnableSignal& s) {
            // Zoom concerns the local player's controller alone, and the signal may come before
            // that unit has been created.
            if (localPlayerController_) localPlayerController_->SetVisibility(s.State);
        },
        this);
    if (_EngineEventProvider) _update = _EngineEventProvider->OnUpdate().Subscribe([this] { Tick(); });
}

void UnitDetectionContextService::Unload() {
    _update.Reset();
}

// Ten consecutive ids share a slot: 20 to 29 give 2. A negative id yields the table's size, which
// the callers' range checks reject; plain division would turn -5 into 0 and hit the first slot.
std::size_t UnitDetectionContextService::SlotOf(std::int32_t unitId) const {
    return unitId < 0 ? _Controllers.size() : static_cast<std::size_t>(unitId / 10);
}

UnitDetectionController* UnitDetectionContextService::ControllerOf(std::int32_t unitId) const {
    const std::size_t slot = SlotOf(unitId);
    return slot < _Controllers.size() ? _Controllers[slot].get() : nullptr;
}

UnitDetectionContainer* UnitDetectionContextService::ContainerOf(std::int32_t unitId) const {
    const std::size_t slot = SlotOf(unitId);
    return _Containers && slot < _Containers->size() ? (*_Containers)[slot].get() : nullptr;
}

void UnitDetectionContextService::OnDataCreated(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto group =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::AimDataGroup>(*unit);
    if (!group->IdData || !group->EnemyDetectionData) return;
    const std::size_t slot = SlotOf(group->IdData->Id);
    // With 4 clients the slots run from 0 to 3, so unit 40 maps to slot 4 and is refused before
    // anything is stored for it.
    if (slot >= _Controllers.size()) {
        core::ConsoleLog::LogError(
            rt::Format("Unit detection: unit {0} is outside the {1} clients of the match", group->IdData->Id,
                       _Controllers.size()));
        return;
    }
    // A unit without team data is counted in team 0.
    const std::uint8_t team = group->TeamData ? group->TeamData->Index : 0;
    _Targets[team].push_back(group);
    (*_Containers)[slot] = std::make_shared<UnitDetectionContainer>(group);
    const bool local = aim::IsCurrentUnit(*group);
    auto controller = std::make_shared<UnitDetectionController>(
        group, _Logger, static_cast<std::int32_t>(_Controllers.size()), _Containers, local, _AimSettings,
        _FocusSystemSettings, _VisibilitySettings);
    if (local) localPlayerController_ = controller;
    _Controllers[slot] = controller;
    // Candidates are fixed at the start; a unit built later joins everyone's lists at once.
    if (_Started)
        for (const auto& c : _Controllers)
            if (c) c->Prepare();
}

void UnitDetectionContextService::Tick() {
    // A missing connection service counts as not connected, so detection stands still without one.
    if (!_Started || !_ConnectionInfoContextService || !_ConnectionInfoContextService->IsConnected()) return;
    for (const auto& container : *_Containers)
        if (container) container->Refresh();
    for (const auto& controller : _Controllers)
        if (controller) controller->UpdateController();
}

}  // namespace fox::battle::detection

FOX_TYPE(fox::battle::detection::UnitDetectionContextService)
