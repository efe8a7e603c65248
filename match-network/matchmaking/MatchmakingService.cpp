/*
 * Runs the client side of matchmaking: it owns the connection, builds the player's request and
 * turns the matched teams into the game's match data. The client's handlers only store a result in
 * a wrapped property; Update, driven by the frame provider, then delivers it through a signal and
 * the request's callback. LoadService has to run first, since the handlers use those properties
 * unchecked. A joining player's client is disposed on delivery, while a host keeps it until
 * OnRoomCreated has answered the stored promise.
 */
#include "match-network/matchmaking/MatchmakingService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "runtime/Guid.h"
#include "shared-logic/modules/progression/ProgressionModule.h"

namespace fox::matchnet {

namespace {

// Null stays null, so a client without experience can be told apart from one at level 0.
std::shared_ptr<shared::protocol::ExperienceData> ToClientExperience(
    const std::shared_ptr<matchmaker::ExperienceData>& e) {
    if (!e) return nullptr;
    auto data = std::make_shared<shared::protocol::ExperienceData>();
    data->Experience = e->Experience;
    data->Level = e->Level;
    data->NextLevelExperience = e->NextLevelExperience;
    data->PreviousLevelExperience = e->PreviousLevelExperience;
    return data;
}

// Unlike the opposite conversion, null becomes a default object here, so a request always carries
// experience data.
std::shared_ptr<matchmaker::ExperienceData> ToRequestExperience(
    const std::shared_ptr<shared::protocol::ExperienceData>& e) {
    auto data = std::make_shared<matchmaker::ExperienceData>();
    if (!e) return data;
    data->Experience = e->Experience;
    data->Level = e->Level;
    data->NextLevelExperience = e->NextLevelExperience;
    data->PreviousLevelExperience = e->PreviousLevelExperience;
    return data;
}

// Wraps the plain unit id in IdStringData; BuildRequest does the reverse when it sends the
// player's own unit. A null unit stays null.
std::shared_ptr<matchnet::match::UnitServerData> ToClientUnit(
    const std::shared_ptr<matchmaker::UnitServerData>& unit) {
    if (!unit) return nullptr;
    auto data = std::make_shared<matchnet::match::UnitServerData>();
    data->MaxHealthEquipmentMapData = unit->MaxHealthEquipmentMapData;
    data->UnitId = std::make_shared<shared::protocol::IdStringData>(unit->UnitId);
    data->Inventory = unit->Inventory;
    return data;
}

const char* KickReasonName(matchmaker::KickReason reason) {
    switch (reason) {
        case matchmaker::KickReason::Timeout: return "Timeout";
        case matchmaker::KickReason::Disconnect: return "Disconnect";
        case matchmaker::KickReason::Rebellion: return "Rebellion";
        default: return "Unknown";
    }
}

}  // namespace

MatchmakingService::MatchmakingService() = default;

MatchmakingService::~MatchmakingService() {
    // Dropped before the client is disposed, so no frame update reaches a service that is being
    // torn down.
    update_subscription_ = {};
    if (_Client) _Client->Dispose();
}

void MatchmakingService::Log(const std::string& line) const {
    core::ConsoleLog::Log(line);
}

void MatchmakingService::LogError(const std::string& line) const {
    core::ConsoleLog::LogError(line);
}

void MatchmakingService::LoadService() {
    try {
        Log("Load MM Service");
        if (_UpdateProvider)
            update_subscription_ = _UpdateProvider->OnUpdate().Subscribe([this] { Update(); });
        // The handler given here is what Update ends up calling. OnStats stores the value without
        // touching the signal bus or the logger.
        _MatchStats =
            std::make_unique<MatchmakingWrappedProperty<std::shared_ptr<matchmaker::MatchmakerMatchStats>>>(
                [this](const auto& stats) { DeliverStats(stats); });
        _MatchmakingResponse = std::make_unique<MatchmakingWrappedProperty<MatchmakingResponse>>(
            [this](const MatchmakingResponse& response) { DeliverResponse(response); });
    } catch (const std::exception& e) {
        LogError(std::string("Oops. MM is fucked up because of: ") + e.what());
    }
}

void MatchmakingService::UnloadService() {
    Dispose();
    update_subscription_ = {};
}

// Can be called repeatedly: once the client is reset, later calls only write the log line. If the
// client's own Dispose throws, the pointer stays set.
void MatchmakingService::Dispose() {
    Log("Dispose MM");
    if (!_Client) return;
    _Client->Dispose();
    _Client.reset();
}

bool MatchmakingService::CanWrite() const {
    return _Client && _Client->CanWrite();
}

// Only a TCP processor can report a failed connection. Without a client, or with another kind of
// processor, the answer is false, which means no failure is known rather than that the connection
// works.
bool MatchmakingService::ConnectionFailed() const {
    if (!_Client) return false;
    auto tcp = std::dynamic_pointer_cast<matchmaker::AsyncTcpMatchmakerClient>(_Client->Processor());
    return tcp && tcp->State() == matchmaker::AsyncTcpMatchmakerClient::ConnectionState::ConnectionFailed;
}

void MatchmakingService::InitializeMatchmakingClient() {
    Log("<b>Initialize MM Client!</b>");
    try {
        // A client left from an earlier search is closed first, so two connections do not feed the
        // same properties.
        if (_Client) {
            LogError("matchmaking error, client exists, disposing");
            try {
                Dispose();
            } catch (const std::exception& e) {
                // Logging is enough here, because the assignment below replaces the old client
                // whether or not its disposal succeeded.
                LogError(std::string("can't dispose matchmaking client ") + e.what());
            }
        }
        // Without injected settings, the defaults of MatchmakerConnectionSettings supply the
        // address and port.
        const auto settings = _ConnectionSettings ? _ConnectionSettings
                                                  : std::make_shared<core::MatchmakerConnectionSettings>();
        _Client = matchmaker::MatchmakerClientFactory::CreateTcp<
            matchmaker::FGMatchmakerRequest, matchmaker::MatchmakerMatch, matchmaker::MatchmakerMatchStats>(
            settings->MatchmakerAddress, settings->MatchmakerPort);
        // Handlers are attached right after creation, before RequestMatchmaking can register a
        // player, so a match found for that request has somewhere to go.
        _Client->OnHostMatch() += [this](auto promise) { return OnHost(promise); };
        _Client->OnJoinMatch() += [this](auto match) { return OnJoin(match); };
        _Client->OnKicked() += [](matchmaker::KickReason reason) {
            core::ConsoleLog::Log(std::string("Kicked. Reason: <b>") + KickReasonName(reason) + "</b>");
        };
        _Client->OnMatchingInfo() += [this](auto stats) { OnStats(stats); };
    } catch (const std::exception& e) {
        LogError(std::string("Cant initialize MM because of: ") + e.what());
    }
}

// Needs a client that can already write, which is why the connecting task polls CanWrite first.
// Otherwise it logs and returns without storing or calling the callback. Exceptions from building
// or sending the request are logged and do not reach the caller.
void MatchmakingService::RequestMatchmaking(
    const std::string& userId, const std::string& nickname, std::int32_t avatarId,
    std::shared_ptr<matchmaker::LeagueData> leagueData,
    const std::shared_ptr<shared::protocol::ExperienceData>& experienceData, Callback callback) {
    Log("Request MM");
    try {
        if (!_Client || !_Client->CanWrite()) {
            LogError(std::string("client not exists or can't write ") + (_Client ? "False" : ""));
            return;
        }
        // Stored before Register, so a response to this request cannot meet the callback of an
        // earlier one.
        _MatchmakingCallback = std::move(callback);
        matchmaker::ClientMatchmakerRegister<matchmaker::FGMatchmakerRequest> message;
        message.MatchParams = BuildRequest(userId, nickname, avatarId, std::move(leagueData), experienceData);
        last_request_ = message.MatchParams;
        _Client->Register(message);
    } catch (const std::exception& e) {
        LogError(std::string("Cant request MM because of: ") + e.what());
    }
}

// Collects the request from the settings, the ready maps, the player's unit and progress. Most
// sources are optional and have a fallback. An exception leaves through RequestMatchmaking, which
// logs it, and nothing is sent.
std::shared_ptr<matchmaker::FGMatchmakerRequest> MatchmakingService::BuildRequest(
    const std::string& userId, const std::string& nickname, std::int32_t avatarId,
    std::shared_ptr<matchmaker::LeagueData> leagueData,
    const std::shared_ptr<shared::protocol::ExperienceData>& experience) {
    Log("Generate request for user " + userId + " with nick " + nickname);
    const auto settings =
        _ConnectionSettings ? _ConnectionSettings : std::make_shared<core::MatchmakerConnectionSettings>();
    if (!leagueData) leagueData = std::make_shared<matchmaker::LeagueData>();
    // Written into the object the caller passed in, so the caller's league data changes as well.
    leagueData->UseLeagues = settings->UseLeagues;
    auto restrictions = std::make_shared<matchmaker::ExpRestrictionsData>();
    restrictions->LowerLevelCap = settings->LowerLevelCap;
    restrictions->UpperlevelCap = settings->UpperLevelCap;
    restrictions->UseLevelRestrictions = settings->UseLevelRestrictions;

    // The available maps that are ready to play (a bundle map once it is cached); without the scene
    // resource service every available map counts as ready.
    rt::Bytes available;
    const auto& levels = settings->GameLevelsSettings;
    if (levels) {
        const auto ready = _SceneResourceLoadingService
                               ? _SceneResourceLoadingService->GetReadyToPlayScenes()
                               : std::vector<std::pair<core::SceneType, std::string>>{};
        // With maps A and B available and only B ready, the list holds just B. It keeps the order
        // of AvailableLevels.
        for (auto type : levels->AvailableLevels) {
            const bool isReady =
                !_SceneResourceLoadingService ||
                std::any_of(ready.begin(), ready.end(), [&](const auto& r) { return r.first == type; });
            if (isReady) available.push_back(static_cast<std::uint8_t>(type));
        }
    }
    // This value stands when random maps are off and the scene manager offers no index provider. A
    // provider that returns no value gives 0 instead.
    std::uint8_t levelIndex = 4;
    if (levels && levels->RandomMap) {
        // Drawing from an empty list has no valid index, so the request is abandoned here with a
        // clear message.
        if (available.empty()) throw std::out_of_range("No map is ready to play");
        // With three ready maps the draw has to give 0, 1 or 2; the checked access would throw on
        // 3.
        levelIndex =
            available.at(static_cast<size_t>(_Random->Next(0, static_cast<std::int32_t>(available.size()))));
    } else if (auto scenes = _SceneManagerService.lock(); scenes && scenes->IndexProvider()) {
        levelIndex = static_cast<std::uint8_t>(scenes->IndexProvider()().value_or(0));
    }

    auto request = std::make_shared<matchmaker::FGMatchmakerRequest>();
    // Each request gets a fresh PlayerId. The lasting identity travels in ClientId, so code that
    // compares players across requests has to use that one.
    request->PlayerId = rt::Guid::NewGuid();
    request->ClientId = userId;
    request->Nickname = nickname;
    request->AvatarId = avatarId;
    if (_ServerDataConstructorService) {
        auto unit = _ServerDataConstructorService->GetUnitServerData(userId, false, 1);
        auto wire = std::make_shared<matchmaker::UnitServerData>();
        // The unit is dereferenced unchecked, so GetUnitServerData has to return one for the
        // player. A missing unit id or inventory is sent as an empty value.
        wire->MaxHealthEquipmentMapData = unit->MaxHealthEquipmentMapData;
        wire->UnitId = unit->UnitId ? unit->UnitId->Id.ValueOr(std::string()) : std::string();
        wire->Inventory = unit->Inventory.ValueOr(rt::Bytes());
        request->UnitServerData = wire;
    }
    request->TestMode = settings->TestMode;
    request->LevelIndex = levelIndex;
    request->AvailableLevelIndex = available;
    // Every link of the chain is tested, so without selected modes AvailableMods keeps its default
    // content.
    if (_ClientContextDataGroup && _ClientContextDataGroup->GameModeData &&
        _ClientContextDataGroup->GameModeData->SelectedGameModes) {
        const platform::ByteList& modes = *_ClientContextDataGroup->GameModeData->SelectedGameModes;
        request->AvailableMods.assign(modes.begin(), modes.end());
    }
    request->LeagueData = leagueData;
    request->Experience = ToRequestExperience(experience);
    request->ExpRestrictionsData = restrictions;
    const std::string photon = _PhotonConnectionSettings
                                   ? _PhotonConnectionSettings->PhotonNetworkVersionAndroid
                                   : PhotonConnectionSettings().PhotonNetworkVersionAndroid;
    request->Version = "App " + engine::Application::Current().version() + " Photon " + photon;
    auto progression = _SharedLogic ? _SharedLogic->GetModule<shared::ProgressionModule>() : nullptr;
    // Without the progression module the player is reported as having played no games.
    request->GamesPlayed = progression ? progression->BattleTotal() : 0;
    request->FirstExperienceFactor =
        _FirstExperienceService ? _FirstExperienceService->GetFirstExperienceFactor() : 1.0f;
    return request;
}

// Flattens the matched teams into a single client list. OnHost and OnJoin both use it, so host and
// guests derive the match in the same way.
std::shared_ptr<matchnet::match::MatchData> MatchmakingService::BuildMatchData(
    const matchmaker::MatchmakerMatch& match) {
    auto data = std::make_shared<matchnet::match::MatchData>();
    data->GameMapIndex = match.MapIndex();
    data->GameModeIndex = match.GameMode();
    std::vector<std::shared_ptr<matchnet::match::ClientData>> clients;
    for (size_t i = 0; i < match.Teams.size(); ++i) {
        // A null team is skipped but still uses up its index: in the list A, null, B the players
        // of B get TeamIndex 2.
        if (!match.Teams[i]) continue;
        for (const auto& request : match.Teams[i]->Players) {
            if (!request) continue;
            auto client = std::make_shared<matchnet::match::ClientData>();
            client->TeamIndex = static_cast<std::uint8_t>(i);
            client->ClientId = request->ClientId;
            client->Nickname = request->Nickname;
            client->AvatarId = request->AvatarId;
            client->DriverType =
                request->IsBot ? shared::protocol::DriverType::Bot : shared::protocol::DriverType::User;
            client->Score = request->LeagueData ? request->LeagueData->Scores : 0;
            // The list always has exactly one entry, and that entry is null when the request
            // carried no unit. Readers therefore have to test the element as well as the list.
            client->UnitDatas = std::vector<std::shared_ptr<matchnet::match::UnitServerData>>{
                ToClientUnit(request->UnitServerData)};
            client->Experience = ToClientExperience(request->Experience);
            client->FirstExperienceFactor = request->FirstExperienceFactor;
            clients.push_back(client);
        }
    }
    data->ClientsData = clients;
    data->BattleId = match.Id.ToString();
    return data;
}

std::optional<bool> MatchmakingService::OnHost(
    const std::shared_ptr<matchmaker::JoinMatchPromise<matchmaker::MatchmakerMatch>>& promise) {
    try {
        {
            // The promise is stored before the response is published, so it is already in place
            // when OnRoomCreated comes to answer it.
            std::lock_guard lock(promise_lock_);
            _JoinMatchPromise = promise;
        }
        const auto& match = *promise->Match;
        core::ConsoleLog::Log("Host match " + match.Id.ToString() + " request");
        _MatchmakingResponse->SetProperty(
            MatchmakingResponse(BuildMatchData(match), true, match.Id.ToString()));
        // No answer is given yet. Whether hosting worked is known only when OnRoomCreated reports
        // it through the promise.
        return std::nullopt;
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(std::string("Match hosting is fucked up because of: ") + e.what());
        throw;
    }
}

// A guest accepts at once, since it has no room to create. Errors are logged and passed on to the
// client, as in OnHost.
bool MatchmakingService::OnJoin(const std::shared_ptr<matchmaker::MatchmakerMatch>& match) {
    try {
        core::ConsoleLog::Log("Join match " + match->Id.ToString() + " request");
        _MatchmakingResponse->SetProperty(
            MatchmakingResponse(BuildMatchData(*match), false, match->Id.ToString()));
        return true;
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(std::string("Match joining is fucked up because of: ") + e.what());
        throw;
    }
}

void MatchmakingService::OnStats(const std::shared_ptr<matchmaker::MatchmakerMatchStats>& stats) {
    core::ConsoleLog::Log(std::string("matching info ") + (stats && stats->Connected ? "True" : "False"));
    _MatchStats->SetProperty(stats);
}

// Runs on each frame update and does nothing unless a value has changed. Stats go first, so
// listeners get the player count before a response from the same frame.
void MatchmakingService::Update() {
    if (_MatchStats && _MatchStats->Changed()) {
        Log("Update stats.");
        _MatchStats->Update();
    }
    if (_MatchmakingResponse && _MatchmakingResponse->Changed()) {
        Log("Update response");
        _MatchmakingResponse->Update();
    }
}

void MatchmakingService::DeliverStats(const std::shared_ptr<matchmaker::MatchmakerMatchStats>& stats) {
    if (_Logger)
        _Logger->Log("Players in match: <b>" + std::to_string(stats ? stats->PlayersInRoom : 0) + "</b>");
    if (_SignalBus) _SignalBus->FireSignal(MatchStatsUpdatedSignal{stats});
}

// Listeners of the signal run before the callback, and thus before the connecting task fills the
// bots and registers the match.
void MatchmakingService::DeliverResponse(const MatchmakingResponse& response) {
    if (_Logger) _Logger->Log("On matchmaking response!");
    if (_SignalBus) _SignalBus->FireSignal(MatchmakingResponseUpdatedSignal{response});
    if (_MatchmakingCallback) _MatchmakingCallback(response);
    // A guest is finished with the matchmaker at this point. A host still has to answer its
    // promise over this client, so its connection stays open.
    if (!response.IsMaster) Dispose();
}

// Disposal errors are logged rather than thrown, so the caller can carry on leaving the search.
void MatchmakingService::CancelSearch() {
    if (!_Client) return;
    try {
        Dispose();
    } catch (const std::exception& e) {
        LogError(std::string("can't dispose matchmaking client ") + e.what());
    }
}

// Ends the host's part: it reports whether the room exists, then closes the client. The answer has
// to come before Dispose, while the connection is still there.
void MatchmakingService::OnRoomCreated(bool success) {
    Log(std::string("MM: on room created: ") + (success ? "True" : "False"));
    std::shared_ptr<matchmaker::JoinMatchPromise<matchmaker::MatchmakerMatch>> promise;
    {
        std::lock_guard lock(promise_lock_);
        // Swapping empties the field, so each promise is taken by one call only, and the lock is
        // released before TryAnswer runs. A second call finds null and answers nothing.
        promise.swap(_JoinMatchPromise);
    }
    if (promise) promise->TryAnswer(success);
    Dispose();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::MatchStatsUpdatedSignal)
FOX_TYPE(fox::matchnet::MatchmakingResponseUpdatedSignal)
FOX_TYPE(fox::matchnet::MatchmakingService)
