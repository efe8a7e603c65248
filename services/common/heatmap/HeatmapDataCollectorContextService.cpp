/*
 * Gathers position samples and deaths of units during a match and hands them to a heat map
 * controller, which writes them out when stopped. StartCollecting builds storage, system and
 * controller; the controller's start fires two init signals, and their handlers make agents for
 * the units already in the context. Units created later get theirs in OnUnitDataCreated while the
 * init flags are set. A coroutine drives the position agents and signal-bus listeners drive the
 * death agents. FinishCollecting closes a collection for both a save and an unload.
 */
#include "services/common/heatmap/HeatmapDataCollectorContextService.h"

#include <algorithm>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "core/signals/SignalBus.h"
#include "core/signals/listeners/CreateListenerSignal.h"
#include "engine/app/Application.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/input/Input.h"
#include "match-network/protocol/model/DataGroupGetter.h"

namespace fox::services::heatmap {

bool HeatmapDataCollectorContextService::_IsLaunched = false;

std::string HeatmapDataCollectorContextService::ReportFolder() {
    return engine::Application::Current().persistentDataPath() + "/" + FilePath;
}

void HeatmapDataCollectorContextService::LocalAgentActivator::ActivateAgents(
    const std::shared_ptr<IKey>& key) {
    auto bus = _SignalBus.lock();
    if (!bus) return;
    bus->FireSignal(InitPositionAgentSignal(key));
    bus->FireSignal(InitDeathAgentSignal(key));
}

void HeatmapDataCollectorContextService::Load() {
    _links += _SignalBus->Subscribe<&HeatmapDataCollectorContextService::OnInitPositionAgent>(this);
    _links += _SignalBus->Subscribe<&HeatmapDataCollectorContextService::OnDeathAgentInited>(this);
    _links += _SignalBus->SubscribeScoped<battle::DataCreatedSignal>(
        [this](const std::shared_ptr<battle::DataCreatedSignal>& s) {
            if (s && s->Data) OnUnitDataCreated(*s->Data);
        },
        this);
    _links += _SignalBus->Subscribe<&HeatmapDataCollectorContextService::OnGameStarted>(this);
    _links += _SignalBus->Subscribe<&HeatmapDataCollectorContextService::OnEndGame>(this);
    if (_EngineEventProvider) _links += _EngineEventProvider->OnUpdate().Subscribe([this] { OnUpdate(); });
    // Sampling may start before any collection: the loop walks an empty list until agents are
    // added.
    StartSampling();
}

void HeatmapDataCollectorContextService::Unload() {
    _links.Reset();
    // A save still waiting for the frame's end is cancelled because FinishCollecting below writes
    // the same records now.
    if (_PendingSave && _CoroutineExecutor) _CoroutineExecutor->StopCoroutine(*_PendingSave);
    _PendingSave.reset();
    FinishCollecting();
}

void HeatmapDataCollectorContextService::FinishCollecting() {
    // The order matters: the controller's Stop writes only what was submitted before it, so the
    // last samples and deaths go first. A second call finds both lists empty and submits nothing
    // more.
    StopSampling();
    SubmitLastSamples();
    for (const DeathWatch& watch : _MyListenerHeatmapAgents) {
        // Recorded is the same flag the listener's callbacks hold, so a death the listener already
        // recorded is skipped here, and one recorded here is not taken again.
        if (watch.Group->DeathData->IsDead && !*watch.Recorded) {
            *watch.Recorded = true;
            watch.Agent->Submit();
        }
        _SignalBus->FireSignal(core::KillListenerSignal{watch.ListenerId});
    }
    _MyListenerHeatmapAgents.clear();
    if (_Controller) _Controller->Stop();
}

void HeatmapDataCollectorContextService::OnUpdate() {
    // A developer's tool: a player's keyboard never switches it on.
    if (!backend::DeveloperMode::Enabled()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Keypad1)) {
        // During a match the key starts collecting at once; outside one it only sets the switch,
        // and OnGameStarted does the rest. A press while already on must not start again, as that
        // would replace the controller in use.
        if (_MatchInProgress && !_IsLaunched) StartCollecting();
        _IsLaunched = true;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Keypad0)) {
        if (_IsLaunched) SaveCollectedData();
        _IsLaunched = false;
    }
}

void HeatmapDataCollectorContextService::OnGameStarted(const matchnet::GameStartedSignal&) {
    _MatchInProgress = true;
    if (_IsLaunched) StartCollecting();
}

void HeatmapDataCollectorContextService::OnEndGame(const matchnet::protocol::EndGameSignal&) {
    _MatchInProgress = false;
    if (!_IsLaunched) return;
    // The match's last snapshot, with its last deaths, may be read in the same frame after the end.
    if (_CoroutineExecutor) {
        // A save already pending is kept, so two end signals in one frame lead to one save.
        if (!_PendingSave) _PendingSave = _CoroutineExecutor->StartCoroutine(SaveAtTheFramesEnd());
    } else {
        SaveCollectedData();
    }
}

engine::Coroutine HeatmapDataCollectorContextService::SaveAtTheFramesEnd() {
    co_await engine::WaitForEndOfFrame();
    // The handle is dropped first so that the next match's end can schedule its own save.
    _PendingSave.reset();
    // Keypad 0 may have saved and switched off while this waited.
    if (_IsLaunched) SaveCollectedData();
}

void HeatmapDataCollectorContextService::StartCollecting() {
    _Storage = std::make_shared<SimpleHeatmapStorage>(ReportFolder());
    HeatmapStaticSystem::InitStaticSystem(_Storage);
    if (_Logger) _Logger->Log("Create controller");
    _Controller =
        HeatmapStaticSystem::System->CreateController(std::make_shared<LocalAgentActivator>(_SignalBus));
    // A collection started again after a save in this scene samples as the first did.
    StartSampling();
    if (_Logger) _Logger->Log("Init agents");
    // _Controller must be assigned before this call: the init handlers pass it to each agent's
    // submitter, which keeps the pointer it was given, even a null one.
    _Controller->Start();
}

void HeatmapDataCollectorContextService::SaveCollectedData() {
    if (_Logger) _Logger->Log("SaveData");
    FinishCollecting();
    // With the flags down, units created after the save get no agents until the next collection's
    // init signals.
    _PositionAgentsInited = false;
    _DeathAgentsInited = false;
}

void HeatmapDataCollectorContextService::OnInitPositionAgent(const InitPositionAgentSignal& signal) {
    _PositionAgentsInited = true;
    _PositionKey = signal.Key;
    // Flag and key are set before this check, so units created later still get agents when there
    // is no context to list the present ones.
    if (!_Context) return;
    for (const auto& group : _Context->GetDataGroups<battle::PositionAgentDataGroup>())
        AddPositionAgent(group);
}

void HeatmapDataCollectorContextService::OnDeathAgentInited(const InitDeathAgentSignal& signal) {
    _DeathAgentsInited = true;
    _DeathKey = signal.Key;
    if (!_Context) return;
    for (const auto& group : _Context->GetDataGroups<battle::DeathAgentDataGroup>()) AddDeathAgent(group);
}

void HeatmapDataCollectorContextService::OnUnitDataCreated(const shared::protocol::UnitData& unit) {
    using matchnet::protocol::DataGroupGetter;
    auto position = DataGroupGetter::GetDataGroupClient<battle::PositionAgentDataGroup>(unit);
    if (!position->IdData) return;
    const std::int32_t id = position->IdData->Id;
    // Checked once, ahead of both adds: AddPositionAgent already tracks the id, so a check between
    // them would deny the unit its death agent.
    if (IsTracked(id)) return;
    if (_PositionAgentsInited) AddPositionAgent(position);
    if (_DeathAgentsInited)
        AddDeathAgent(DataGroupGetter::GetDataGroupClient<battle::DeathAgentDataGroup>(unit));
}

void HeatmapDataCollectorContextService::AddPositionAgent(
    const std::shared_ptr<battle::PositionAgentDataGroup>& group) {
    // Id and transform are required; a missing team is accepted, and the agent then records team
    // 0.
    if (!group || !group->IdData || !group->TransformData) return;
    _MyLoopHeatmapAgents.push_back(
        std::make_shared<PositionHeatmapAgent>(std::make_shared<LocalHeatmapDataSubmitter>(_Controller),
                                               _PositionKey, group->TransformData, group->TeamData));
    Track(group->IdData->Id);
}

void HeatmapDataCollectorContextService::AddDeathAgent(
    const std::shared_ptr<battle::DeathAgentDataGroup>& group) {
    if (!group || !group->IdData || !group->TransformData || !group->DeathData) return;
    auto agent = std::make_shared<DeathHeatmapAgent>(std::make_shared<LocalHeatmapDataSubmitter>(_Controller),
                                                     _DeathKey, group->TransformData, group->TeamData);
    // One record per death: a unit still lying dead when the listener re-arms is not counted again.
    auto recorded = std::make_shared<bool>(false);
    core::CreateListenerSignal listener;
    // True only for a death not yet recorded. A unit polled as alive, dead, dead, alive, dead
    // gives false, true, false, false, true: the trigger sets the flag after the first death, and
    // the poll that sees the unit alive clears it.
    listener.WaitUntil = [recorded](const core::ObjectPtr& target) {
        auto death = std::dynamic_pointer_cast<battle::DeathAgentDataGroup>(target);
        if (!death || !death->DeathData) return false;
        if (!death->DeathData->IsDead) *recorded = false;
        return death->DeathData->IsDead && !*recorded;
    };
    listener.OnEventTriggered = [agent, recorded] {
        *recorded = true;
        agent->Submit();
    };
    listener.GetTargetDataGroup = [group](core::GameContext&) -> core::ObjectPtr { return group; };
    listener.ListenerId = rt::Guid::NewGuid();
    listener.ResetOnTimer = DeathTriggerReset;
    // Stored before the listener is requested, so FinishCollecting has the id to kill it by and
    // the flag to compare.
    _MyListenerHeatmapAgents.push_back({listener.ListenerId, group, agent, recorded});
    _SignalBus->FireSignal(listener);
    Track(group->IdData->Id);
}

void HeatmapDataCollectorContextService::Track(std::int32_t unitId) {
    // Both adds call this for the same unit, hence the check against a duplicate id.
    if (!IsTracked(unitId)) _TrackedUnits.push_back(unitId);
}

bool HeatmapDataCollectorContextService::IsTracked(std::int32_t unitId) const {
    return std::find(_TrackedUnits.begin(), _TrackedUnits.end(), unitId) != _TrackedUnits.end();
}

void HeatmapDataCollectorContextService::SubmitLastSamples() {
    // Takes in where each unit stands now, which the loop would otherwise have sampled only at its
    // next tick.
    for (const auto& agent : _MyLoopHeatmapAgents) agent->Submit();
    _MyLoopHeatmapAgents.clear();
}

void HeatmapDataCollectorContextService::StartSampling() {
    // At most one loop runs: Load and StartCollecting both call this, and a second loop would
    // sample each unit twice per interval.
    if (_Sampling || !_CoroutineExecutor) return;
    _Sampling = _CoroutineExecutor->StartCoroutine(CallLoopAgents());
}

void HeatmapDataCollectorContextService::StopSampling() {
    if (_Sampling && _CoroutineExecutor) _CoroutineExecutor->StopCoroutine(*_Sampling);
    _Sampling.reset();
}

// Waits before sampling, so the first records come one delay after the start. The loop has no end
// of its own; StopSampling ends it. At 0.15 s, a minute with 10 units gives about 400 passes and
// 4,000 records.
engine::Coroutine HeatmapDataCollectorContextService::CallLoopAgents() {
    for (;;) {
        co_await engine::WaitForSeconds(LoopAgentDelay);
        for (const auto& agent : _MyLoopHeatmapAgents) agent->Submit();
    }
}

}  // namespace fox::services::heatmap

FOX_TYPE(fox::services::heatmap::HeatmapDataCollectorContextService)
