/*
 * Drives one online search from connection to registered match. Run checks the services, opens the
 * matchmaking client and starts a routine that polls once a frame until the client can write; the
 * routine then sends the request, and the service calls back with the response. A hosting player
 * fills in the bots before the match goes into the container, and only then does the task
 * complete. A failed connection or a failed bot setup expires the time limit service instead of
 * completing the task.
 */
#include "match-network/matchmaking/ConnectToMatchmakerTask.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "core/di/ContainerHolder.h"
#include "core/di/MatchMakingContainer.h"
#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"
#include "match-network/matchmaking/MatchDataExtension.h"
#include "match-network/matchmaking/MatchmakingSignals.h"

namespace fox::matchnet {

ConnectToMatchmakerTask::~ConnectToMatchmakerTask() {
    StopWaiting();
}

// Fails at once without the three services that later steps dereference unchecked. The signal bus,
// the container and the time limit service are optional and are tested at each use.
void ConnectToMatchmakerTask::Run() {
    core::ConsoleLog::Log("Run connect to mm task!");
    if (!_MatchmakingService || !_ServerDataConstructorService || !_CoroutineExecutor)
        return Fail(
            std::logic_error("ConnectToMatchmakerTask needs the matchmaking service, the server data "
                             "constructor and a routine executor"));
    _MatchmakingSettings = _ServerDataConstructorService->MatchmakingSettings();
    // The time limit lives in the matchmaking scene's container, this task in the global one.
    if (!_MaxMMTimeService)
        if (auto root = core::ContainerHolder::Container())
            if (auto scene = root->Resolve<core::MatchMakingContainer>())
                _MaxMMTimeService = scene->Resolve<MaxMMTimeService>();
    // The client has to exist before the routine starts, because CanWrite and ConnectionFailed
    // both return false without one and the routine would go on waiting.
    _MatchmakingService->InitializeMatchmakingClient();
    core::ConsoleLog::Log("Waiting for matchmaking CanWrite......");
    if (_SignalBus)
        stop_subscription_ =
            _SignalBus->Subscribe<StopConnectingSignal, &ConnectToMatchmakerTask::OnStopConnecting>(this);
    // Once the task completes, a StopConnectingSignal no longer reaches it.
    OnComplete.Add([this](core::Task&) { stop_subscription_ = {}; });
    _ConnectHandler = _CoroutineExecutor->StartCoroutine(WaitForConnection());
}

// Checks CanWrite before ConnectionFailed on each pass and yields a frame between passes, so the
// wait does not block the game loop.
engine::Coroutine ConnectToMatchmakerTask::WaitForConnection() {
    while (!_MatchmakingService->CanWrite()) {
        if (_MatchmakingService->ConnectionFailed()) {
            // No later frame brings the connection back: the search ends now rather than at the limit.
            core::ConsoleLog::LogError("MM: connection to the matchmaker failed");
            // Cleared before Expire, so that a StopWaiting reached from there finds no running
            // routine and does not try to stop the one still executing.
            _ConnectHandler = {};
            if (_MaxMMTimeService) _MaxMMTimeService->Expire();
            co_return;
        }
        co_await engine::NextFrame{};
    }
    _ConnectHandler = {};
    core::ConsoleLog::Log("MM: Can write now!");
    RequestMatchmaking();
}

void ConnectToMatchmakerTask::RequestMatchmaking() {
    auto& constructor = *_ServerDataConstructorService;
    const std::string nickname = constructor.GetNickName(false);
    // Kept in a field because the response handler needs the same id for ClientMatchData. The
    // false argument asks for the player's own values; the bots below pass true.
    player_id_ = constructor.GetPlayerId(false);
    const std::int32_t avatar = constructor.GetAvatarIndex(false);
    // No league entry is tracked on the client yet: the request carries league 0, level 0.
    auto league = std::make_shared<matchmaker::LeagueData>();
    core::ConsoleLog::Log("Waiting for matchmaking response");
    _MatchmakingService->RequestMatchmaking(
        player_id_, nickname, avatar, league, constructor.GetExperienceData(false, 1),
        [this](const MatchmakingResponse& response) { OnMatchmakingResponse(response); });
}

void ConnectToMatchmakerTask::OnMatchmakingResponse(const MatchmakingResponse& response) {
    core::ConsoleLog::Log("<b>Get matchmaking response!</b>");
    // A host match is handled once. A later response would otherwise fill the bots again and
    // register a second match.
    if (_HostMatchReceived) {
        core::ConsoleLog::Log("Host match received! Return.");
        return;
    }
    if (response.IsMaster) {
        core::ConsoleLog::Log("I am master and create bots!");
        _HostMatchReceived = true;
        // BuildMatchData sets both the match data and its client list, so they are dereferenced
        // directly. The clients are shared pointers, so the edits below show up in the match
        // registered at the end.
        const ClientList& clients = *response.MatchData->ClientsData;
        const std::int32_t minLevel = MatchDataExtension::ComputeMinUserLevel(clients);
        auto& constructor = *_ServerDataConstructorService;
        try {
            for (const auto& client : clients) {
                if (!client || client->DriverType != shared::protocol::DriverType::Bot) continue;
                // A bot the matchmaker equipped keeps its unit as it was signed, and its level.
                const bool equipped = client->UnitDatas && !client->UnitDatas->empty() &&
                                      (*client->UnitDatas)[0] && (*client->UnitDatas)[0]->Inventory &&
                                      !(*client->UnitDatas)[0]->Inventory->empty();
                // An equipped bot at level 7 stays at 7. One without experience, or at level 0,
                // draws a level just as an unequipped bot does.
                const std::int32_t botLevel =
                    equipped && client->Experience && client->Experience->Level > 0
                        ? client->Experience->Level
                        : MatchDataExtension::DrawBotLevel(minLevel, _MatchmakingSettings.BotLevelDelta,
                                                           constructor.LevelCount(), constructor.Random());
                if (!equipped)
                    client->UnitDatas = std::vector<std::shared_ptr<matchnet::match::UnitServerData>>{
                        constructor.GetUnitServerData(client->ClientId.ValueOr(std::string()), true,
                                                      botLevel)};
                // Name, avatar and experience are replaced for equipped bots too; their experience
                // is rebuilt from the level they kept.
                client->Nickname = constructor.GetNickName(true);
                client->AvatarId = constructor.GetAvatarIndex(true);
                client->Experience = constructor.GetExperienceData(true, botLevel);
            }
        } catch (const std::exception& e) {
            // The same definitions fail the same way on every retry: end the search now.
            core::ConsoleLog::LogError(e.what());
            if (_MaxMMTimeService) _MaxMMTimeService->Expire();
            return;
        }
    }
    if (_Container) {
        // Registered before Complete, so whatever runs on completion can already resolve the match
        // and this player's role in it.
        _Container->RegisterInstance(response.MatchData);
        _Container->RegisterInstance(std::make_shared<matchmaker::ClientMatchData>(
            player_id_, response.RoomName, response.IsMaster, false));
    }
    core::ConsoleLog::Log(std::string("<color=green>Match viewData received</color>, master <b>") +
                          (response.IsMaster ? "True" : "False") + "</b>");
    Complete();
}

void ConnectToMatchmakerTask::OnStopConnecting() {
    core::ConsoleLog::Log("Stop connection!");
    StopWaiting();
}

// Harmless when nothing is running: the destructor and the stop signal may both come here, and the
// second call finds an empty handle.
void ConnectToMatchmakerTask::StopWaiting() {
    if (_CoroutineExecutor && _ConnectHandler.running()) _CoroutineExecutor->StopCoroutine(_ConnectHandler);
    _ConnectHandler = {};
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ConnectToMatchmakerTask)
