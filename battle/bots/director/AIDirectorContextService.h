#pragma once

#include <memory>

#include "battle/bots/director/BotSpawnRequester.h"
#include "core/contexts/GameContextService.h"
#include "core/frame/UnityEventProvider.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/configs/AIConfig.h"
#include "match-network/protocol/configs/MatchData.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::ai {

// Runs the bots this client drives. On the master client it asks the host for every bot's spawn once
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

private:
    std::shared_ptr<match::MatchData> _MatchData;
    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    std::shared_ptr<match::AIConfig> _AIConfig;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::unique_ptr<BotSpawnRequester> _SpawnRequester;
    rt::ScopedSubscription _Update;
};

}  // namespace fox::battle::ai
