#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/signals/BattleSignals.h"
#include "core/contexts/GameContextService.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "runtime/Guid.h"
#include "runtime/ScopedSubscription.h"
#include "services/common/heatmap/HeatmapSignals.h"
#include "services/common/heatmap/HeatmapSystem.h"

namespace fox::battle {
class PositionAgentDataGroup;
class DeathAgentDataGroup;
}  // namespace fox::battle

namespace fox::services::heatmap {

// A developer's heat map of the battle: while switched on (keypad 1, developer mode only) every match
// collects where each unit stands every LoopAgentDelay seconds and where units die, and its end (or
// keypad 0, which also switches off) writes them into one report under "HeatmapReports/" in the
// persistent data folder. Off at every start of the application; on, it stays on for the following
// battles.
class HeatmapDataCollectorContextService final : public core::GameContextService {
    FOX_CLASS(HeatmapDataCollectorContextService, "HeatmapDataCollectorContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(HeatmapDataCollectorContextService, FOX_DEPENDENCY(_EngineEventProvider),
                     FOX_DEPENDENCY(_CoroutineExecutor))

public:
    static constexpr const char* FilePath = "HeatmapReports/";
    static constexpr float LoopAgentDelay = 0.15f;
    // A death listener re-arms at once: a unit may die again within seconds of its respawn, and each
    // watch's flag keeps a unit lying dead to one record.
    static constexpr float DeathTriggerReset = 0.0f;

    void Load() override;
    void Unload() override;

    static bool IsLaunched() { return _IsLaunched; }
    // The tool's switch, as at the application's start (tests).
    static void SetLaunched(bool launched) { _IsLaunched = launched; }
    // The report folder: "HeatmapReports/" under the persistent data folder.
    static std::string ReportFolder();

    bool MatchInProgress() const { return _MatchInProgress; }
    std::size_t PositionAgentCount() const { return _MyLoopHeatmapAgents.size(); }
    std::size_t DeathListenerCount() const { return _MyListenerHeatmapAgents.size(); }
    const std::shared_ptr<SimpleHeatmapStorage>& Storage() const { return _Storage; }

    // The developer keys of this frame.
    void OnUpdate();
    void StartCollecting();
    void SaveCollectedData();

    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;

private:
    // Fires both init signals on the battle's bus (held weakly: the system outlives the battle).
    class LocalAgentActivator final : public IAgentActivator {
    public:
        explicit LocalAgentActivator(std::weak_ptr<core::SignalBus> bus) : _SignalBus(std::move(bus)) {}
        void ActivateAgents(const std::shared_ptr<IKey>& key) override;

    private:
        std::weak_ptr<core::SignalBus> _SignalBus;
    };

    class LocalHeatmapDataSubmitter final : public IHeatmapDataSubmitter {
    public:
        explicit LocalHeatmapDataSubmitter(std::shared_ptr<HeatmapBakingController> c)
            : _Controller(std::move(c)) {}
        void SubmitData(const std::vector<HeatmapRecord>& records) override {
            if (_Controller) _Controller->SubmitData(records);
        }

    private:
        std::shared_ptr<HeatmapBakingController> _Controller;
    };

    void OnInitPositionAgent(const InitPositionAgentSignal& signal);
    void OnDeathAgentInited(const InitDeathAgentSignal& signal);
    void OnUnitDataCreated(const shared::protocol::UnitData& unit);
    void OnGameStarted(const matchnet::GameStartedSignal& signal);
    void OnEndGame(const matchnet::protocol::EndGameSignal& signal);

    void AddPositionAgent(const std::shared_ptr<battle::PositionAgentDataGroup>& group);
    void AddDeathAgent(const std::shared_ptr<battle::DeathAgentDataGroup>& group);
    void Track(std::int32_t unitId);
    bool IsTracked(std::int32_t unitId) const;
    // A last sample of every position agent; the list is emptied.
    void SubmitLastSamples();
    // The end of a collection: last samples, the deaths of this frame no listener has seen yet (the
    // match's end may come with its last death), and no listener left to write after the save.
    void FinishCollecting();
    void StartSampling();
    void StopSampling();
    engine::Coroutine CallLoopAgents();
    engine::Coroutine SaveAtTheFramesEnd();

    static bool _IsLaunched;

    std::shared_ptr<SimpleHeatmapStorage> _Storage;
    std::shared_ptr<HeatmapBakingController> _Controller;
    std::shared_ptr<IKey> _PositionKey;
    std::shared_ptr<IKey> _DeathKey;
    std::vector<std::shared_ptr<ILoopAgent>> _MyLoopHeatmapAgents;
    // A unit's death listener, with what a save needs to record a death no listener has polled yet.
    struct DeathWatch {
        rt::Guid ListenerId;
        std::shared_ptr<battle::DeathAgentDataGroup> Group;
        std::shared_ptr<IListenerAgent> Agent;
        std::shared_ptr<bool> Recorded;
    };
    std::vector<DeathWatch> _MyListenerHeatmapAgents;
    std::vector<std::int32_t> _TrackedUnits;
    bool _PositionAgentsInited = false;
    bool _DeathAgentsInited = false;
    bool _MatchInProgress = false;
    std::optional<engine::CoroutineHandle> _Sampling;
    std::optional<engine::CoroutineHandle> _PendingSave;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::services::heatmap
