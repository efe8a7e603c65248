#pragma once

#include <memory>

#include "battle/bots/brain/BlackBoard.h"
#include "battle/bots/director/BotRoster.h"
#include "battle/bots/director/BotSpawnRequester.h"
#include "battle/bots/perception/EventPool.h"
#include "core/contexts/GameContextService.h"
#include "core/frame/UnityEventProvider.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/configs/AIConfig.h"
#include "match-network/protocol/configs/MatchData.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::ai {

// Runs the bots this client drives: a brain per bot unit, the local bots thinking every frame between
// the start and the end of the match. On the master client it asks the host for every bot's spawn once
// the bot is built, and for its respawn after its death.
class AIDirectorContextService final : public core::GameContextService {
    FOX_CLASS(AIDirectorContextService, "GamePlay.AI.AIDirectorContextService", core::GameContextService)
    FOX_DEPENDENCIES(AIDirectorContextService, FOX_DEPENDENCY(_MatchData), FOX_DEPENDENCY(_MessageSender),
                     FOX_DEPENDENCY(_AIConfig), FOX_DEPENDENCY(_EngineEventProvider))

public:
    void Load() override;
    void Unload() override;
    void Tick(float deltaTime);

    const BotSpawnRequester* SpawnRequester() const { return _SpawnRequester.get(); }
    const BotRoster* Roster() const { return _Roster.get(); }

    std::shared_ptr<BotBrainController> CreateCombatBrain(const std::shared_ptr<BotControlDataGroup>& data);
    bool BotsActive = true;

private:
    std::shared_ptr<match::MatchData> _MatchData;
    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::shared_ptr<match::AIConfig> _AIConfig;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::unique_ptr<BotSpawnRequester> _SpawnRequester;
    std::unique_ptr<BotRoster> _Roster;
    std::shared_ptr<BlackBoard> _PublicBlackBoard = std::make_shared<BlackBoard>();
    std::shared_ptr<EventPool> _EventPool = std::make_shared<EventPool>();
    bool _MatchStarted = false;
    rt::ScopedSubscription _Update;
};

}  // namespace fox::battle::ai
