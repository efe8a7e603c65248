/*
 * Checks that the back-end peer accepts only genuine advert outcomes and grants rewards against
 * them. Told writes an outcome as the advert network would and signs it, and Tell hands it to the
 * peer. Send plays commands on a client engine, posts them as one batch with the resulting state
 * hash, and returns the peer's verdict. The peer, its stored profile and the client engine carry
 * over from one Send to the next within a test, so the order of Tell and Send decides which
 * outcomes are open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/logging/ConsoleLog.h"
#include "engine/log/CaptureLogSink.h"
#include "peers/backend/AdvertOutcomes.h"
#include "peers/backend/BackendPeer.h"
#include "peers/http/HttpClient.h"
#include "peers/link/PeerSigningKey.h"
#include "platform/ads/ScriptedAdvertNetwork.h"
#include "runtime/DateTime.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/records/ChallengeEvent.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/AdLobbyRewardSharedLogicSignal.h"
#include "shared-logic/signals/AdRewardSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

// The back-end peer takes the advert network's signed outcomes and grants an advert's reward only on
// one of them, once.
namespace fox::peers {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace advert_outcome_tests {

using platform::ads::ScriptedAdvertNetwork;
using platform::ads::ShowResult;
using AdEnvelope = std::shared_ptr<S::CommandContainer>;

const std::filesystem::path kAdContent = std::filesystem::path(FOX_SOURCE_DIR) / "content";
// One fixed time for both the peer's clock and the network's, so an outcome's age does not depend
// on when the test runs.
const std::int64_t kAdNow = rt::DateTime(2026, 5, 4, 12, 0, 0).Ticks();

// The command code is looked up by the name of R, the static type. The pointer must therefore be
// passed as the record's own type, not as a base.
template <class R>
AdEnvelope AdRecord(std::shared_ptr<R> record) {
    auto envelope = std::make_shared<S::CommandContainer>();
    envelope->CommandId = shared::CommandCode::CodeByName(rt::TypeOf<R>().Name());
    envelope->CommandData = shared::Serializer::Serialize(record);
    return envelope;
}

// Signals travel inside a router record, so the command code is the router's, whatever T is; T
// shows only in the serialized data.
template <class T, class... A>
AdEnvelope AdSignal(A&&... args) {
    auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
    record->signal = std::make_shared<T>(std::forward<A>(args)...);
    return AdRecord(record);
}

AdEnvelope AdCount(const std::string& id, std::int32_t amount) {
    return AdSignal<shared::ChangeItemCountSharedLogicSignal>(id, amount);
}

// Takes a list so that a test can also claim several rewards in one signal, which the peer
// refuses.
AdEnvelope Lobby(std::vector<std::string> ids) {
    std::vector<rt::Nullable<std::string>> selected(ids.begin(), ids.end());
    return AdSignal<shared::AdLobbyRewardSharedLogicSignal>(std::move(selected));
}

// The client's commands of a watched lobby advert for AD_LOBBY_SUPPLIES, and of a finished case
// advert that draws AD_CASE_SUPPLY.
std::vector<AdEnvelope> SuppliesClaim() {
    // Passes on a skipped or a finished outcome, while CaseAdvert below needs a finished one.
    return {Lobby({"AD_LOBBY_SUPPLIES"}), AdCount("GRENADE_FRAG", 1), AdCount("AIDKIT_SMALL", 1)};
}
std::vector<AdEnvelope> CaseAdvert() {
    return {AdCount("CURRENCY_ADS", 1), AdSignal<shared::AdRewardSharedLogicSignal>(std::string("Case")),
            AdCount("CURRENCY_ADS", 1), AdCount("CASE_AD", 1)};
}

// Challenge progress has a record of its own, so it skips the signal router. The peer counts it
// apart from the reward: one outcome backs one reward and one such step.
AdEnvelope AdStep() {
    auto event = std::make_shared<shared::ChallengeEvent>();
    event->ChallengeType = shared::ChallengeType::Ad;
    event->Amount = 1;
    auto record = std::make_shared<S::ChallengesModule_AddProgress>();
    record->challengeEvent = event;
    return AdRecord(record);
}

// The peer of the sample game with this run's advert key, two players, and the client's engine of
// the first; batches go as the client sends them, and a refused one gives the client the stored
// profile back.
class AdvertOutcomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the peer exists, so that its log lines from construction onwards are
        // captured.
        core::ConsoleLog::SetSink(log_);
        BackendPeer::Options options = BackendPeer::ContentOptions(kAdContent);
        options.nowTicks = [] { return kAdNow; };
        // The peer gets the public half; the fixture keeps the whole key and signs with it in
        // Told.
        options.adsKey = key_.Public();
        peer_ = std::make_unique<BackendPeer>(options);
        player_ = Login("advert-device", &profile_);
        other_ = Login("other-device", nullptr);
        // Needs both the profile from Login and the peer's definitions, so it comes last.
        Adopt(profile_);
    }
    void TearDown() override {
        // The peer goes first, while its log sink is still in place.
        peer_.reset();
        core::ConsoleLog::SetSink(nullptr);
    }
    rt::Guid Login(const std::string& device, rt::Bytes* profile) {
        PeerRequest login;
        login.method = "InitRequest";
        login.header = std::make_shared<S::Request>();
        login.header->DeviceUniqueId = device;
        login.header->InitRequest = std::make_shared<S::InitRequest>();
        PeerReply reply;
        peer_->profiles().Init(login, reply);
        const rt::Bytes id = *reply.response->PlayerId;
        // Only a login that asks for the profile sets id_ and session_, so Send acts as the first
        // player and other_ remains a bystander.
        if (profile) {
            id_ = id;
            session_ = reply.response->SessionId;
            *profile = *reply.data;
        }
        // The conversion takes exactly 16 bytes, so the player id must have at least that many.
        return rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(id.data(), 16));
    }
    void Adopt(const rt::Bytes& profile) {
        // Builds a fresh engine from the stored bytes, which discards whatever the client had
        // played on top of them.
        client_ = std::make_unique<shared::SharedLogicCore>(
            shared::Serializer::Deserialize<S::UserProfile>(profile),
            peer_->profiles().Definitions().Rules());
    }
    // The network's word of an advert of `player`, signed with `key`.
    std::string Told(const rt::Guid& player, ShowResult result, const link::PeerSigningKey* key = nullptr,
                     const std::string& placement = AdvertOutcomeService::kPlacement) {
        // Without a key the fixture's own is used and the outcome verifies; another key makes a
        // forgery.
        const link::PeerSigningKey& signer = key ? *key : key_;
        ScriptedAdvertNetwork network([&signer](std::span<const std::uint8_t> m) { return signer.Sign(m); },
                                      nullptr, [] { return kAdNow; });
        // Only writes the body and sends nothing, so a test can alter it or tell the same one
        // twice.
        return network.OutcomeBody(player.ToString(), placement, result);
    }
    // Calls the service directly, without HTTP, so the peer need not be started.
    int Tell(const std::string& body) { return peer_->advertOutcomes().Take(body).status; }
    S::ResponseCode Send(const std::vector<AdEnvelope>& envelopes) {
        auto batch = std::make_shared<shared::CommandBatch>();
        for (const AdEnvelope& envelope : envelopes) {
            auto command = std::make_shared<shared::Command>();
            // Read anew for each command, since processing the one before moves the engine's
            // serial number on.
            command->SerialNumber = client_->CommandSerialNumber() + 1;
            // Ten million ticks are one second, so commands are a second apart. Starting ten
            // minutes before kAdNow leaves room for 600 of them before they reach the peer's time.
            command->Timestamp = ticks_ += 10'000'000;
            command->SerializedCommandData = shared::Serializer::Serialize(envelope);
            client_->Process(*command);
            client_->OnExecuteScheduled().Invoke();
            batch->commandsList->push_back(command);
        }
        // Taken after the loop, because the hash must describe the state with all of the batch's
        // commands applied. The same value goes into the request header below.
        batch->controlHash = client_->GetStateControlHash();
        // Both values come from the peer's options, so the batch agrees with it on rules and
        // definitions and the verdict turns on the commands.
        batch->SharedLogicCrc = peer_->options().sharedLogicCrc;
        batch->DefinitionsVersion = static_cast<std::uint32_t>(peer_->options().definitionsVersion);
        PeerRequest request;
        request.method = "ProcessCommandsBatchRequest";
        request.header = std::make_shared<S::Request>();
        request.header->UserId = id_;
        request.header->SessionId = session_;
        request.header->ProcessCommandsBatchRequest = std::make_shared<S::ProcessCommandsBatchRequest>();
        request.header->ProcessCommandsBatchRequest->hashCode = batch->controlHash;
        request.header->ProcessCommandsBatchRequest->CommandCount =
            static_cast<std::int32_t>(envelopes.size());
        request.data = shared::Serializer::Serialize(batch);
        PeerReply reply;
        // Preset to OK, so any other code in the result was written by ProcessBatch.
        reply.response->ResponseCode = S::ResponseCode::OK;
        peer_->profiles().ProcessBatch(request, reply);
        refusal_ = reply.response->DebugInfo.ValueOr(std::string());
        if (reply.response->ResponseCode != S::ResponseCode::OK) {
            EXPECT_EQ(*reply.response->ActualUserProfile, Stored()) << "nothing of a refused batch is stored";
            // The client has already played the refused commands, so it falls back to the stored
            // profile; its serial number goes back with it, and the next batch starts from there.
            Adopt(*reply.response->ActualUserProfile);
        }
        return reply.response->ResponseCode;
    }
    rt::Bytes Stored() { return peer_->profiles().Store().Find(player_)->Profile; }

    std::shared_ptr<engine::CaptureLogSink> log_ = std::make_shared<engine::CaptureLogSink>();
    link::PeerSigningKey key_ = link::PeerSigningKey::Generate();
    std::unique_ptr<BackendPeer> peer_;
    std::unique_ptr<shared::SharedLogicCore> client_;
    rt::Bytes profile_;
    rt::Bytes id_;
    std::int64_t session_ = 0;
    std::int64_t ticks_ = kAdNow - 10LL * 60 * 10'000'000;
    rt::Guid player_;
    rt::Guid other_;
    std::string refusal_;
};

// The route keeps only a watched advert's outcome the advert key signed, of a known player and a
// placement the game shows, each token once; a failed one is heard and kept nowhere.
TEST_F(AdvertOutcomeTest, TheRouteKeepsOnlyGenuineWatchedOutcomes) {
    const auto forger = link::PeerSigningKey::Generate();
    const std::string genuine = Told(player_, ShowResult::Finished);
    std::string tampered = genuine;
    // The replacement has the same eight characters in length, so the body keeps its shape while
    // its signature no longer fits.
    tampered.replace(tampered.find("Finished"), 8, "Skipped!");
    struct Row {
        const char* what;
        std::string body;
        int status;
    };
    // A bad signature gives 403; an unreadable body, or a signed one the peer will not take, gives
    // 422. The order matters: the genuine outcome must be told before its repeat.
    const std::vector<Row> rows = {
        {"forged", Told(player_, ShowResult::Finished, &forger), 403},
        {"tampered", tampered, 403},
        {"unreadable", "{not json", 422},
        {"unknown player", Told(rt::Guid::NewGuid(), ShowResult::Finished), 422},
        {"another placement", Told(player_, ShowResult::Finished, nullptr, "interstitial"), 422},
        {"failed", Told(player_, ShowResult::Failed), 200},
        {"genuine", genuine, 200},
        {"told again", genuine, 422},
    };
    for (const Row& row : rows) EXPECT_EQ(Tell(row.body), row.status) << row.what;
    // The failed advert was answered with 200 too, but only the genuine one is kept.
    EXPECT_EQ(peer_->advertOutcomes().Store().Open(player_).size(), 1u);
    EXPECT_TRUE(log_->Contains("advert outcome refused: its signature does not verify"));

    // Over the peer's own HTTP route, as the network's server callback comes.
    peer_->Start();
    http::HttpClient client;
    auto answer = client
                      .Post(peer_->baseUrl() + "/" + AdvertOutcomeService::kRoute, "application/json",
                            Told(player_, ShowResult::Skipped), std::chrono::seconds(5))
                      .get();
    EXPECT_EQ(answer.status, 200);
    // The skipped advert told over HTTP joins the finished one from the rows.
    EXPECT_EQ(peer_->advertOutcomes().Store().Open(player_).size(), 2u);
}

// A finished and a skipped lobby advert each back one claim of the chosen reward with its goods, and
// a finished case advert its currency and its drawn reward; every accepted batch's hash matched.
TEST_F(AdvertOutcomeTest, WatchedAdvertsBackTheirRewardsOnce) {
    // Two outcomes give two rewards and two Ad steps. The first claim uses one reward, the next
    // batch the other reward and both steps, so nothing is open for the third claim.
    ASSERT_EQ(Tell(Told(player_, ShowResult::Finished)), 200);
    ASSERT_EQ(Tell(Told(player_, ShowResult::Skipped)), 200);
    EXPECT_EQ(Send(SuppliesClaim()), S::ResponseCode::OK) << refusal_;
    EXPECT_EQ(Send({Lobby({"AD_LOBBY_CREDITS"}), AdCount("CURRENCY_SOFT", 300), AdStep(), AdStep()}),
              S::ResponseCode::OK)
        << refusal_;
    EXPECT_EQ(Send(SuppliesClaim()), S::ResponseCode::WRONG_REQUEST_DATA);
    // Send has already put the client back to the stored profile, so its serial number plus one is
    // that of the refused batch's first command.
    EXPECT_EQ(refusal_, "grant AdLobbyRewardSharedLogicSignal (serial " +
                            std::to_string(client_->CommandSerialNumber() + 1) +
                            "): no developer mode nor skipped or finished advert outcome");
    ASSERT_EQ(Tell(Told(player_, ShowResult::Finished)), 200);
    EXPECT_EQ(Send(CaseAdvert()), S::ResponseCode::OK) << refusal_;
    // The first two outcomes are used up; the one left is the case advert's, whose reward is taken
    // but whose Ad step is not.
    EXPECT_TRUE(peer_->advertOutcomes().Store().Open(player_).size() == 1u) << "its Ad step is left";
}

// What no outcome backs is refused whole, naming the command and the outcome it lacks, and leaves
// the outcomes it would have used for a batch that asks rightly.
TEST_F(AdvertOutcomeTest, GrantsNoOutcomeBacksAreRefused) {
    // Neither outcome helps the first player: one belongs to the other player, and the failed one
    // is not kept.
    ASSERT_EQ(Tell(Told(other_, ShowResult::Finished)), 200);
    ASSERT_EQ(Tell(Told(player_, ShowResult::Failed)), 200);
    struct Row {
        const char* what;
        std::vector<AdEnvelope> batch;
        std::string missing;
    };
    const std::vector<Row> noneOfMine = {
        {"a failed or another player's advert", SuppliesClaim(), "skipped or finished advert outcome"},
        {"an Ad step", {AdStep()}, "skipped or finished advert outcome of Ad progress"},
    };
    for (const Row& row : noneOfMine) {
        EXPECT_EQ(Send(row.batch), S::ResponseCode::WRONG_REQUEST_DATA) << row.what;
        EXPECT_NE(refusal_.find("no developer mode nor " + row.missing), std::string::npos) << refusal_;
    }
    // Told after the first rows, so that those run with no open outcome and the next ones with
    // exactly one, a skipped advert.
    ASSERT_EQ(Tell(Told(player_, ShowResult::Skipped)), 200);
    // Each batch fails for its own reason although an outcome is open. AD_LOBBY_CREDITS, for
    // example, backs 300 of CURRENCY_SOFT, as the test above shows, so 301 is refused.
    const std::vector<Row> rows = {
        {"the advert currency of a skipped advert", CaseAdvert(), "finished advert outcome"},
        {"two rewards for one outcome",
         {Lobby({"AD_LOBBY_SUPPLIES", "AD_LOBBY_CREDITS"})},
         "advert outcome of one reward (2 selected)"},
        {"a second claim on the same outcome",
         {Lobby({"AD_LOBBY_KEYS"}), Lobby({"AD_LOBBY_KEYS"})},
         "skipped or finished advert outcome"},
        {"more goods than the reward's",
         {Lobby({"AD_LOBBY_CREDITS"}), AdCount("CURRENCY_SOFT", 301)},
         "shop purchase nor goods of the advert reward"},
        {"a case advert's goods without it", {AdCount("CASE_AD", 1)}, "opening of CASE_AD next"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Send(row.batch), S::ResponseCode::WRONG_REQUEST_DATA) << row.what;
        EXPECT_NE(refusal_.find(row.missing), std::string::npos) << row.what << ": " << refusal_;
    }
    // The same skipped outcome still backs a right claim after five refusals, so a refused batch
    // uses up nothing.
    EXPECT_EQ(Send(SuppliesClaim()), S::ResponseCode::OK) << refusal_;
}

}  // namespace advert_outcome_tests
}  // namespace fox::peers
