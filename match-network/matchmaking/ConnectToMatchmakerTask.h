/*
 * Declares the search task, whose state spans several frames. The injected services arrive through
 * the dependency table, and Run starts a routine whose handle is kept so that the stop signal or
 * the destructor can end it. The player id and the bot settings are stored early because the
 * response handler needs them later.
 */
#pragma once

#include <memory>
#include <string>

#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/signals/SignalBus.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "core/tasks/Task.h"
#include "engine/coroutine/Coroutine.h"
#include "match-network/matchmaking/MatchmakingService.h"
#include "match-network/matchmaking/MaxMMTimeService.h"
#include "match-network/matchmaking/ServerDataConstructorService.h"
#include "runtime/ScopedSubscription.h"

namespace fox::matchnet {

// The online search: connects, sends the player's request, fills the bots when this phone hosts and
// registers the match for the room-join step.
class ConnectToMatchmakerTask final : public core::Task {
    FOX_CLASS(
        ConnectToMatchmakerTask,
        "CorvidLib.SharedLogicClient.Common.Core.GameInitialization.Matchmaking.ConnectToMatchmakerTask",
        core::Task)
    FOX_DEPENDENCIES(ConnectToMatchmakerTask, FOX_DEPENDENCY(_ConnectionSettings), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_CoroutineExecutor), FOX_DEPENDENCY(_ServerDataConstructorService),
                     FOX_DEPENDENCY(_MatchmakingService), FOX_DEPENDENCY(_Container),
                     FOX_DEPENDENCY(_MaxMMTimeService))

public:
    ~ConnectToMatchmakerTask() override;
    void Run() override;

    // The frame-side answer of the matchmaking service.
    void OnMatchmakingResponse(const MatchmakingResponse& response);

private:
    // Runs across frames on this object's fields, so the destructor stops it before they go away.
    engine::Coroutine WaitForConnection();
    void RequestMatchmaking();
    void OnStopConnecting();
    void StopWaiting();

    std::shared_ptr<core::MatchmakerConnectionSettings> _ConnectionSettings;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::shared_ptr<ServerDataConstructorService> _ServerDataConstructorService;
    std::shared_ptr<MatchmakingService> _MatchmakingService;
    std::shared_ptr<core::Container> _Container;
    // May be null on injection; Run then looks it up in the matchmaking scene's container. If it
    // stays null, failures are logged without expiring the search.
    std::shared_ptr<MaxMMTimeService> _MaxMMTimeService;
    engine::CoroutineHandle _ConnectHandler;
    // Set by the first host response and not reset, so one task object handles at most one hosted
    // match.
    bool _HostMatchReceived = false;
    matchmaker::MatchmakingSettings _MatchmakingSettings;
    std::string player_id_;
    rt::ScopedSubscription stop_subscription_;
};

}  // namespace fox::matchnet
