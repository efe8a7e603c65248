/*
 * Joins the matchmaker connection's threads to the frame loop through two one-slot mailboxes and
 * one locked promise. A search starts from the player's data and a callback; stats and the final
 * response then travel separately, each in its own mailbox, and the per-frame update is the
 * receiving side. The response type and the two signals are the forms in which results leave the
 * service. Since a mailbox holds one value, a receiver has to treat what it gets as the latest
 * state and not as a complete history.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UpdateProvider.h"
#include "core/logging/ILogger.h"
#include "core/scenes/ISceneResourceLoadingService.h"
#include "core/scenes/SceneManagerService.h"
#include "core/signals/SignalBus.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "engine/core/Ref.h"
#include "match-network/connection/PhotonConnectionSettings.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/matchmaking/IFirstExperienceFactorProvider.h"
#include "match-network/matchmaking/MatchmakingWrappedProperty.h"
#include "match-network/matchmaking/ServerDataConstructorService.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakerClientProtocol.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "runtime/Object.h"
#include "runtime/Random.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::matchnet {

// What the search found: the match and whether this phone creates its room.
struct MatchmakingResponse {
    // The mailbox value-initialises its slot, so this type needs a default constructor; the result
    // has no match data, is not master and has an empty room name.
    MatchmakingResponse() = default;
    MatchmakingResponse(std::shared_ptr<matchnet::match::MatchData> matchData, bool isMaster,
                        std::string roomName)
        : MatchData(std::move(matchData)), IsMaster(isMaster), RoomName(std::move(roomName)) {}
    // Copies of a response share this one object, so a change made through one copy shows in the
    // others, including the one still in the mailbox.
    std::shared_ptr<matchnet::match::MatchData> MatchData;
    bool IsMaster = false;
    std::string RoomName;
};

// Holds the stats by shared pointer, so a handler that keeps a copy of the signal also keeps the
// record alive.
struct MatchStatsUpdatedSignal {
    FOX_STRUCT(MatchStatsUpdatedSignal, "MatchStatsUpdatedSignal")
    std::shared_ptr<matchmaker::MatchmakerMatchStats> Stats;
};

struct MatchmakingResponseUpdatedSignal {
    FOX_STRUCT(MatchmakingResponseUpdatedSignal, "MatchmakingResponseUpdatedSignal")
    MatchmakingResponse Response;
};

// The one owner of the matchmaker connection in the matchmaking scene: sends the player's request and
// hands the matchmaker's answers, which arrive on the connection's threads, to the frame loop.
class MatchmakingService final : public rt::Object,
                                 public core::ILoadableService,
                                 public core::IUnloadableService {
    FOX_CLASS(MatchmakingService, "MatchmakingService", rt::Object, core::ILoadableService,
              core::IUnloadableService)
    FOX_DEPENDENCIES(MatchmakingService, FOX_DEPENDENCY(_ConnectionSettings),
                     FOX_DEPENDENCY(_PhotonConnectionSettings), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_UpdateProvider), FOX_DEPENDENCY(_ServerDataConstructorService),
                     FOX_DEPENDENCY(_SceneManagerService), FOX_DEPENDENCY(_Logger),
                     FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_SceneResourceLoadingService),
                     FOX_DEPENDENCY(_ClientContextDataGroup), FOX_DEPENDENCY(_FirstExperienceService))

public:
    using Client =
        matchmaker::MatchmakerClientProtocol<matchmaker::FGMatchmakerRequest, matchmaker::MatchmakerMatch,
                                             matchmaker::MatchmakerMatchStats>;
    using Callback = std::function<void(const MatchmakingResponse&)>;

    // Defined out of line, like the destructor, so the set-up and teardown of the client and
    // mailboxes stay out of this header.
    MatchmakingService();
    ~MatchmakingService() override;

    void LoadService() override;
    void UnloadService() override;
    void Dispose();

    bool CanWrite() const;
    // The connection was given up: no later frame will make it writable.
    bool ConnectionFailed() const;
    void InitializeMatchmakingClient();
    // The callback receives the response by const reference, so a receiver that needs it after the
    // call must copy it.
    void RequestMatchmaking(const std::string& userId, const std::string& nickname, std::int32_t avatarId,
                            std::shared_ptr<matchmaker::LeagueData> leagueData,
                            const std::shared_ptr<shared::protocol::ExperienceData>& experienceData,
                            Callback callback);
    void CancelSearch();
    void OnRoomCreated(bool success);

    // The per-frame delivery of what the connection's threads stored.
    void Update();

    // Static, so it works from the given match alone and needs no loaded service or open
    // connection.
    static std::shared_ptr<matchnet::match::MatchData> BuildMatchData(
        const matchmaker::MatchmakerMatch& match);
    // Optional, because the field starts with a generator of its own; passing a shared one lets
    // the caller control the sequence of draws.
    void SetRandom(std::shared_ptr<rt::Random> random) { _Random = std::move(random); }
    // Returns a reference to the field, so copy the pointer if it has to outlast the next request
    // or the service.
    const std::shared_ptr<matchmaker::FGMatchmakerRequest>& LastRequest() const { return last_request_; }

private:
    std::shared_ptr<matchmaker::FGMatchmakerRequest> BuildRequest(
        const std::string& userId, const std::string& nickname, std::int32_t avatarId,
        std::shared_ptr<matchmaker::LeagueData> leagueData,
        const std::shared_ptr<shared::protocol::ExperienceData>& experience);
    // The result has three states: an empty optional is different from false, so test has_value()
    // before reading the answer.
    std::optional<bool> OnHost(
        const std::shared_ptr<matchmaker::JoinMatchPromise<matchmaker::MatchmakerMatch>>& promise);
    bool OnJoin(const std::shared_ptr<matchmaker::MatchmakerMatch>& match);
    void OnStats(const std::shared_ptr<matchmaker::MatchmakerMatchStats>& stats);
    // This and DeliverResponse fit the change action of the two mailboxes, which runs inside the
    // mailbox's Update on the thread that calls it, with no mailbox lock held.
    void DeliverStats(const std::shared_ptr<matchmaker::MatchmakerMatchStats>& stats);
    void DeliverResponse(const MatchmakingResponse& response);
    void Log(const std::string& line) const;
    void LogError(const std::string& line) const;

    std::shared_ptr<core::MatchmakerConnectionSettings> _ConnectionSettings;
    std::shared_ptr<PhotonConnectionSettings> _PhotonConnectionSettings;
    std::shared_ptr<core::SignalBus> _SignalBus;
    engine::Ref<core::UpdateProvider> _UpdateProvider;
    std::shared_ptr<ServerDataConstructorService> _ServerDataConstructorService;
    // Held weakly, so each use has to lock it first and cope with a null result.
    std::weak_ptr<core::SceneManagerService> _SceneManagerService;
    std::shared_ptr<core::ILogger> _Logger;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<core::ISceneResourceLoadingService> _SceneResourceLoadingService;
    // Its game mode data holds the modes the player accepts (the menu's selection, a tutorial's mode).
    std::shared_ptr<ClientContextDataGroup> _ClientContextDataGroup;
    std::shared_ptr<IFirstExperienceFactorProvider> _FirstExperienceService;

    // Members are destroyed in reverse order of declaration, so the promise and the mailboxes
    // below go before this client; whatever its threads write there has to be over by then.
    std::unique_ptr<Client> _Client;
    // Written by the reader thread, taken by the frame loop.
    std::mutex promise_lock_;
    std::shared_ptr<matchmaker::JoinMatchPromise<matchmaker::MatchmakerMatch>> _JoinMatchPromise;
    // Stored beyond the request call, so whatever it captures must stay valid until then; an empty
    // std::function throws when called, so test it first.
    Callback _MatchmakingCallback;
    // If stats A and then B arrive between two frames, only B is delivered. If B arrives just
    // after Update clears the flag but before it reads the slot, B is delivered now and the flag
    // stays set, so the handler must accept the same value twice.
    std::unique_ptr<MatchmakingWrappedProperty<std::shared_ptr<matchmaker::MatchmakerMatchStats>>>
        _MatchStats;
    // Has a slot of its own, so a late stats message cannot overwrite the response; the mailboxes
    // keep no order between the two.
    std::unique_ptr<MatchmakingWrappedProperty<MatchmakingResponse>> _MatchmakingResponse;
    // Declared after the mailboxes and so destroyed before them, which ends the frame updates
    // while the mailboxes still exist.
    rt::ScopedSubscription update_subscription_;
    std::shared_ptr<rt::Random> _Random = std::make_shared<rt::Random>();
    std::shared_ptr<matchmaker::FGMatchmakerRequest> last_request_;
};

}  // namespace fox::matchnet
