#pragma once

#include <cstdint>
#include <memory>

#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "core/scenes/SceneTypeAccordingMap.h"
#include "core/tasks/Task.h"
#include "match-network/matchmaking/IFirstExperienceFactorProvider.h"
#include "match-network/matchmaking/MatchDataExtension.h"
#include "match-network/matchmaking/ServerDataConstructorService.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"

namespace fox::matchnet {

// A local match against nine bots, registered as the online search would register it.
class OfflineMatchDataConstructorTask : public core::Task {
    FOX_CLASS(OfflineMatchDataConstructorTask, "OfflineMatchDataConstructorTask", core::Task)
    FOX_DEPENDENCIES(OfflineMatchDataConstructorTask, FOX_PROTECTED_DEPENDENCY(_ServerDataConstructorService),
                     FOX_PROTECTED_DEPENDENCY(_SceneTypeAccordingMap), FOX_PROTECTED_DEPENDENCY(_Container),
                     FOX_PROTECTED_DEPENDENCY(_FirstExperienceService))

public:
    void Run() override;

    // The player (team 1) and bots 1-9, odd ones in team 0, with the bots' factors balanced.
    static ClientList MakeClientList(ServerDataConstructorService& constructor, float playerFactor);

    const std::shared_ptr<matchnet::match::MatchData>& RegisteredMatchData() const { return _MatchData; }
    const std::shared_ptr<matchmaker::ClientMatchData>& RegisteredClientData() const { return _ClientData; }

protected:
    virtual std::uint8_t MapIndex() const = 0;

    std::shared_ptr<ServerDataConstructorService> _ServerDataConstructorService;
    std::shared_ptr<core::SceneTypeAccordingMap> _SceneTypeAccordingMap;
    std::shared_ptr<core::Container> _Container;
    // The player's first-battles factor; without it the player counts as experienced (1).
    std::shared_ptr<IFirstExperienceFactorProvider> _FirstExperienceService;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<matchmaker::ClientMatchData> _ClientData;
};

// A battle scene started directly: the map is the active scene's.
class FakeMatchDataConstructorTask final : public OfflineMatchDataConstructorTask {
    FOX_CLASS(
        FakeMatchDataConstructorTask,
        "CorvidLib.SharedLogicClient.Common.Core.GameInitialization.Matchmaking.FakeMatchDataConstructorTask",
        OfflineMatchDataConstructorTask)

protected:
    std::uint8_t MapIndex() const override;
};

// The tutorial battle of the first game start, on the Lab map.
class TutorialMatchDataConstructorTask final : public OfflineMatchDataConstructorTask {
    FOX_CLASS(TutorialMatchDataConstructorTask,
              "CorvidLib.SharedLogicClient.Common.Core.GameInitialization.Matchmaking."
              "TutorialMatchDataConstructorTask",
              OfflineMatchDataConstructorTask)

protected:
    std::uint8_t MapIndex() const override { return 4; }
};

}  // namespace fox::matchnet
