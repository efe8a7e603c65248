/*
 * Runs a back-end peer holding one stored player and asks it over the signed link for player
 * loadouts. The fixture builds that player's default state with the rules engine, counts its kits
 * in memory and stores the serialized form, so the number the peer must answer is known before the
 * request. Tests go from Request (bytes) through Ask (one finished call) to checks on the status,
 * the body and the captured log. The peer holds the public half of the host's key, which ties the
 * link and the peer of a test together.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/logging/ConsoleLog.h"
#include "engine/log/CaptureLogSink.h"
#include "peers/backend/BackendPeer.h"
#include "peers/link/PeerLinkClient.h"
#include "peers/link/PlayerLoadouts.h"
#include "peers/link/PlayerLoadoutsRequest.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/base/DefaultStateFactory.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/records/InventoryModuleState.h"
#include "shared-logic/rules/SharedLogicCore.h"

// The back-end peer's route "PlayerLoadouts": the match host learns each player's items as the stored
// profile holds them, never more than it asked for, and only over the signed route.
namespace fox::peers {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace player_loadout_tests {

using link::PeerLinkClient;
using link::PeerSigningKey;
using link::PlayerLoadouts;
using link::PlayerLoadoutsRequest;

// SetUp stores kPlayerA alone; kStranger has no profile, so an answer must leave it out.
const rt::Guid kPlayerA = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
const rt::Guid kStranger = rt::Guid::Parse("16fd2706-8baf-433b-82eb-8c7fada847da");

class PlayerLoadoutRouteTest : public ::testing::Test {
protected:
    // The sink is set before the peer exists, so the peer's log lines land in log_ from its start
    // on.
    void SetUp() override {
        core::ConsoleLog::SetSink(log_);
        BackendPeer::Options options = BackendPeer::ContentOptions(std::string(FOX_SOURCE_DIR) + "/content");
        // The peer gets the public half and host_ signs with the whole key; a link with another
        // key is answered 403.
        options.matchHostKey = key_.Public();
        options.receivedCount = 0;
        peer_ = std::make_unique<BackendPeer>(options);
        peer_->Start();
        // A new player, its first-aid kits among its items.
        shared::SharedLogicCore rules(shared::game::DefaultStateFactory().MakeDefaultState(kPlayerA),
                                      peer_->profiles().Definitions().Rules());
        kits_ = Kits(*rules.Module<shared::InventoryModule>().Inventory());
        // With no kits at all, the later comparison would also hold for an answer that lost them.
        ASSERT_GT(kits_, 0);
        // The profile goes straight into the store, with session 1 and no device hash; no login
        // takes place.
        peer_->profiles().Store().Create(kPlayerA, rules.SerializedState(), 1, {});
        host_ = std::make_unique<PeerLinkClient>(peer_->baseUrl(), key_);
    }
    // Undoes SetUp backwards: the link goes before the peer it calls, and the sink stays until the
    // peer has stopped.
    void TearDown() override {
        host_.reset();
        peer_.reset();
        core::ConsoleLog::SetSink(nullptr);
    }

    // A null link means the host's own. The check on Done is an EXPECT because a fatal gtest
    // assertion cannot stand in a function that returns a value.
    http::HttpClientResult Ask(const rt::Bytes& body, PeerLinkClient* link = nullptr) {
        PeerLinkClient& through = link ? *link : *host_;
        auto call = through.Send(PlayerLoadoutsRequest::Route, body);
        through.WaitForCalls(std::chrono::seconds(10));
        EXPECT_TRUE(call->Done());
        return call->Result();
    }
    // Adds up amounts, not items: stacks of 2 and 3 kits give 5. An item without a DefIdData is
    // passed over.
    static std::int32_t Kits(const shared::protocol::Inventory& inventory) {
        std::int32_t kits = 0;
        for (const auto& item : inventory.Items())
            if (auto id = item->GetData<shared::protocol::DefIdData>(); id && id->Id == "AIDKIT_SMALL")
                kits += item->GetData<shared::protocol::AmountData>()->Amount;
        return kits;
    }
    // Checks nothing itself, which lets the refusal test write an empty match or too long a list.
    static rt::Bytes Request(std::string match, std::vector<rt::Guid> players) {
        PlayerLoadoutsRequest request;
        request.MatchId = std::move(match);
        request.Players = std::move(players);
        return platform::MessagePackSerializer::Serialize(request);
    }

    std::shared_ptr<engine::CaptureLogSink> log_ = std::make_shared<engine::CaptureLogSink>();
    PeerSigningKey key_ = PeerSigningKey::Generate();
    std::unique_ptr<BackendPeer> peer_;
    std::unique_ptr<PeerLinkClient> host_;
    std::int32_t kits_ = 0;
};

TEST_F(PlayerLoadoutRouteTest, AnswersTheStoredInventoryOfEachKnownPlayer) {
    // The unknown player is asked for first, so finding kPlayerA at index 0 shows that a stranger
    // leaves no empty entry behind.
    const auto result = Ask(Request("match-1", {kStranger, kPlayerA}));
    ASSERT_TRUE(result.answered) << result.error;
    ASSERT_EQ(result.status, 200) << result.body;
    const auto* raw = reinterpret_cast<const std::uint8_t*>(result.body.data());
    const auto answer =
        platform::MessagePackSerializer::Deserialize<PlayerLoadouts>({raw, result.body.size()});
    ASSERT_EQ(answer.Players.size(), 1u);
    EXPECT_EQ(answer.Players[0].PlayerId, kPlayerA);
    // The inventory is a message inside the message: the outer answer is plain MessagePack, this
    // inner one is LZ4-compressed and needs the other serializer.
    auto state =
        platform::LZ4MessagePackSerializer::Deserialize<std::shared_ptr<shared::InventoryModuleState>>(
            answer.Players[0].Inventory);
    ASSERT_TRUE(state && state->Inventory);
    EXPECT_EQ(Kits(*state->Inventory), kits_);
    EXPECT_TRUE(log_->Contains(engine::LogType::Log, "player loadouts of match match-1: 1 of 2 players"));
}

TEST_F(PlayerLoadoutRouteTest, RefusesWhatItCannotRead) {
    // The host signs each of these bodies, so what is refused is the content. The long list
    // repeats a known player, which leaves its length as the only fault; 0xc1 is a byte
    // MessagePack assigns to nothing.
    const struct {
        const char* name;
        rt::Bytes body;
        const char* reason;
    } cases[] = {
        {"no match", Request("", {kPlayerA}), "it names no match"},
        {"too many players",
         Request("match-1", std::vector<rt::Guid>(PlayerLoadoutsRequest::kMaxPlayers + 1, kPlayerA)),
         "it names too many players"},
        {"no request", rt::Bytes{0xc1}, "unreadable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a warning from an earlier case could satisfy the check of this one.
        log_->Clear();
        const auto result = Ask(c.body);
        ASSERT_TRUE(result.answered) << result.error;
        EXPECT_EQ(result.status, 422);
        EXPECT_NE(result.body.find(c.reason), std::string::npos) << result.body;
        EXPECT_TRUE(
            log_->Contains(engine::LogType::Warning, std::string("player loadouts refused: ") + c.reason));
    }
    // Another key than the host's is no match host at all.
    PeerLinkClient stranger(peer_->baseUrl(), PeerSigningKey::Generate());
    // The body is the kind the host may send, so the 403 comes from the key.
    const auto result = Ask(Request("match-1", {kPlayerA}), &stranger);
    EXPECT_EQ(result.status, 403);
}

}  // namespace player_loadout_tests
}  // namespace fox::peers
