#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/bots/brain/BlackBoard.h"
#include "battle/bots/brain/BotActionSeams.h"
#include "battle/bots/director/BotRoster.h"
#include "battle/bots/director/BotSpawnRequester.h"
#include "battle/bots/director/TeamTaskPools.h"
#include "battle/bots/perception/EnemyDetector.h"
#include "battle/bots/perception/EventPool.h"
#include "battle/common/navigation/NodeRecords.h"
#include "battle/common/settings/AISettings.h"
#include "battle/common/signals/DirectorSignals.h"
#include "core/contexts/GameContextService.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/configs/AIConfig.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/configs/SpawnConfig.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {
class SpawnGroupSceneObject;
class TrajectorySettings;
struct ResetRangeSignal;
namespace modes {
class ControlPointsContextService;
}
}  // namespace fox::battle

namespace fox::battle::ai {

// Runs the bots this client drives: a brain per bot unit, the local bots thinking every frame between
// the start and the end of the match, one task pool per team and one blackboard all bots share. On the
// master client it asks the host for every bot's spawn once the bot is built, and for its respawn after
// its death. Under headless play it also asks for the local unit's respawn.
class AIDirectorContextService final : public core::GameContextService {
    FOX_CLASS(AIDirectorContextService, "GamePlay.AI.AIDirectorContextService", core::GameContextService)
    FOX_DEPENDENCIES(AIDirectorContextService, FOX_DEPENDENCY(_MatchData), FOX_DEPENDENCY(_MessageSender),
                     FOX_DEPENDENCY(_AIConfig), FOX_DEPENDENCY(_EngineEventProvider))

public:
    // What the load found of the scene's navigation.
    enum class NavigationState { None, NoNodeData, Loaded };

    void Load() override;
    void Unload() override;
    void Tick(float deltaTime);

    const BotSpawnRequester* SpawnRequester() const { return spawnRequester_.get(); }
    const BotRoster* Roster() const { return roster_.get(); }
    const TeamTaskPools* TaskPools() const { return taskPools_.get(); }
    const std::shared_ptr<BlackBoard>& PublicBlackBoard() const { return _PublicBlackBoard; }
    const Nodes::EditorInterestPointData& InterestPoints() const { return _InteresPointsData; }
    NavigationState Navigation() const { return navigation_; }
    const std::vector<std::shared_ptr<IAISubmodule>>& Submodules() const { return _Submodules; }

    std::shared_ptr<BotBrainController> CreateCombatBrain(const std::shared_ptr<BotControlDataGroup>& data);
    std::shared_ptr<BotBrainController> CreatePathBrain(const std::shared_ptr<BotControlDataGroup>& data);
    // What the bots' heal and grenade actions ask of the consumables: their activation requests,
    // grenades through a strategy as a button's.
    static BotActionSeams ConsumableSeams(const std::shared_ptr<core::SignalBus>& bus);

    // Where the scene's navigation files are looked for.
    std::string _NodeFilePath = "Nodes/";
    // The scene whose files are read; the active scene's unless set.
    std::string SceneName;
    // Set before the load where the scene's own objects are not in the battle container (tests).
    std::shared_ptr<AIDirectorOverrideSettings> _AIDirectorOverrideSettings;
    std::shared_ptr<TrajectorySettings> _TrajectoryHolder;
    std::shared_ptr<SpawnGroupSceneObject> _SpawnGroupSceneObject;
    std::shared_ptr<modes::ControlPointsContextService> _ControlPointService;
    std::shared_ptr<matchnet::match::SpawnConfig> _SpawnConfig;
    std::shared_ptr<core::SettingsGameService> _SettingsGame;

    bool BotsActive = true;
    float _EventPoolRefreshTime = 0.5f;
    float _BotFAKCoolDownOnPlayerHit = 5.0f;

private:
    bool Overridden() const;
    std::int32_t ClientCount() const;
    std::int32_t GameModeIndex() const;
    void ResolveSceneObjects();
    bool LoadNavigation(const std::string& scene);
    void SetInterestPoints(const std::string& scene);
    void SubscribeSignals();
    void CreateSubmodules();
    void OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit);
    void OnControlPointsLoaded();
    void OnPointCaptured(std::optional<std::int32_t> newOwner, std::int32_t index);
    void OnResetRange(const ResetRangeSignal& signal);
    void OnLocalUnitDeath(std::int32_t id);
    void SyncBrains();

    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::shared_ptr<matchnet::match::AIConfig> _AIConfig;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<AISettings> _AISettings;
    std::unique_ptr<BotSpawnRequester> spawnRequester_;
    std::unique_ptr<BotRoster> roster_;
    std::unique_ptr<TeamTaskPools> taskPools_;
    std::shared_ptr<BlackBoard> _PublicBlackBoard = std::make_shared<BlackBoard>();
    std::shared_ptr<EventPool> _EventPool = std::make_shared<EventPool>();
    std::shared_ptr<BrainTable> _BotsOnMap;
    std::shared_ptr<PartakerTable> _PartakerDatas;
    std::vector<std::shared_ptr<IAISubmodule>> _Submodules;
    Nodes::EditorInterestPointData _InteresPointsData;
    NavigationState navigation_ = NavigationState::None;
    float _EventPoolRefreshDelay = 0;
    bool _MatchStarted = false;
    bool matchEnded_ = false;
    // How far each active bot walked while thinking (headless play reports it at the end).
    void TrackWalks();
    void ReportWalks();
    std::map<std::int32_t, std::pair<engine::Vector3, float>> _Walked;
    // Seconds until the headless player's respawn request; negative: none pending.
    float respawnIn_ = -1;
    rt::ScopedSubscription _Update;
};

}  // namespace fox::battle::ai
