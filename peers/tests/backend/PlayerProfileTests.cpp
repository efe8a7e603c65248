/*
 * Drives the player-profile calls of a back-end peer running as its own process, then checks the
 * store beneath them directly. ProfilePut and ProfileGet pack their arguments into bytes,
 * ProfileCall places these inside the request header, and ProfilesInReply unpacks the answer. A
 * client has to log in first, or take over the id and session of one that did, because its player
 * id comes from the login reply. The fixture leaves starting the peer to the test, so that a test
 * can stop it and start it again over the same folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/PlayerProfileApi.h"
#include "backend/records/ProfileDTOArray.h"
#include "backend/records/TypedApiCall.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "peers/backend/PlayerProfileStore.h"
#include "peers/backend/ProfileStore.h"
#include "peers/tests/backend/PlainClient.h"
#include "peers/tests/startup/PeerProcess.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers {
namespace {

using platform::MessagePackSerializer;
using testing::PeerProcess;
using testing::PlainClient;

// Takes what follows the last colon, since the scheme has a colon too: a URL ending in ":8080"
// gives 8080.
int ProfilePeerPort(const std::string& baseUrl) {
    const auto colon = baseUrl.rfind(':');
    return std::stoi(baseUrl.substr(colon + 1));
}

// Call it after a login: before that playerId is null. PlainClient keeps an id from a reply only
// if it has 16 bytes, which is the length the fixed span needs.
rt::Guid ProfileClientId(const PlainClient& client) {
    return rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(client.playerId->data(), 16));
}

// Fills plain fields, both kinds of statistics and a list, so that a comparison of serialized
// bytes covers each kind. It relies on a new ProfileDTO already holding its empty maps and list.
std::shared_ptr<S::ProfileDTO> SampleProfileOf(const rt::Guid& player, const std::string& nick) {
    auto profile = std::make_shared<S::ProfileDTO>();
    profile->PlayerId = player;
    profile->Nick = nick;
    profile->Level = 12;
    profile->Country = std::string("NZ");
    (*profile->IntStats)["kills"] = 40;
    (*profile->BinStats)["badge"] = rt::Bytes{7, 8, 9};
    auto achievement = std::make_shared<S::Achievement>();
    achievement->DefId = std::string("first_win");
    achievement->SlotId = 1;
    profile->Achievements->push_back(achievement);
    return profile;
}

// The player-profile call on the route "PlayerProfile".
PlainClient::Reply ProfileCall(PlainClient& client, S::PlayerProfileApi type, rt::Nullable<rt::Bytes> data) {
    auto header = std::make_shared<S::Request>();
    header->PlayerProfile = std::make_shared<S::TypedApiCall>();
    header->PlayerProfile->Type = static_cast<std::int32_t>(type);
    // The payload travels in the header here, not as the data part of the post. Null is allowed,
    // for the case that sends none.
    header->PlayerProfile->Data = std::move(data);
    return client.Post("PlayerProfile", header);
}

// Neither owners nor null entries are checked here; the refusal test sends both on purpose.
PlainClient::Reply ProfilePut(PlainClient& client, std::vector<std::shared_ptr<S::ProfileDTO>> profiles) {
    auto array = std::make_shared<S::ProfileDTOArray>();
    array->Array = std::move(profiles);
    return ProfileCall(client, S::PlayerProfileApi::Put, MessagePackSerializer::Serialize(array));
}

// The ids go as a bare list, while Put wraps its profiles in a ProfileDTOArray.
PlainClient::Reply ProfileGet(PlainClient& client, const std::vector<rt::Guid>& ids) {
    return ProfileCall(client, S::PlayerProfileApi::Get, MessagePackSerializer::Serialize(ids));
}

// A reply without data gives an empty list, so callers check the size before they index. A code
// other than OK fails the test here, with the peer's debug text.
std::vector<std::shared_ptr<S::ProfileDTO>> ProfilesInReply(const PlainClient::Reply& reply) {
    EXPECT_EQ(reply.response->ResponseCode, S::ResponseCode::OK) << reply.response->DebugInfo.ValueOr("");
    if (!reply.data) return {};
    const auto array = MessagePackSerializer::Deserialize<S::ProfileDTOArray>(*reply.data);
    return array && array->Array ? *array->Array : std::vector<std::shared_ptr<S::ProfileDTO>>{};
}

class PlayerProfileRouteTest : public ::testing::Test {
protected:
    void StartPeer() {
        // The folder is the same at each start, which is what lets profiles outlive StopPeer. The
        // port is read anew, as the new process may listen on another.
        peer_.emplace(PeerProcess::Options{.dataDir = std::filesystem::path(folder_.path()) / "backend"});
        port_ = ProfilePeerPort(peer_->baseUrl());
    }
    void StopPeer() { peer_.reset(); }

    // Declared before peer_ and so destroyed after it: the process is gone before its folder is.
    backend::testing::TempFolder folder_;
    std::optional<PeerProcess> peer_;
    int port_ = 0;
};

TEST_F(PlayerProfileRouteTest, AProfilePutIsReturnedEqualAlsoAfterARestart) {
    StartPeer();
    PlainClient alice(port_);
    ASSERT_EQ(alice.Login().response->ResponseCode, S::ResponseCode::OK);
    PlainClient bob(port_);
    ASSERT_EQ(bob.Login().response->ResponseCode, S::ResponseCode::OK);
    const auto aliceProfile = SampleProfileOf(ProfileClientId(alice), "Alice");
    const auto bobProfile = SampleProfileOf(ProfileClientId(bob), "Bob");
    ASSERT_EQ(ProfilesInReply(ProfilePut(alice, {aliceProfile})).size(), 1u);
    ASSERT_EQ(ProfilesInReply(ProfilePut(bob, {bobProfile})).size(), 1u);

    // Bob reads Alice's profile: reading another player's is allowed, while putting one is refused
    // in the next test.
    const auto got = ProfilesInReply(ProfileGet(bob, {ProfileClientId(alice)}));
    ASSERT_EQ(got.size(), 1u);
    // Comparing the serialized forms compares the whole record at once, nested lists and maps
    // included.
    EXPECT_EQ(MessagePackSerializer::Serialize(got[0]), MessagePackSerializer::Serialize(aliceProfile));

    StopPeer();
    StartPeer();
    PlainClient again(port_);
    // This client takes over Alice's id, session and device without a login, so the OK also shows
    // that her session outlived the restart.
    again.playerId = alice.playerId;
    again.sessionId = alice.sessionId;
    again.deviceId = alice.deviceId;
    // Three ids, one of them nobody's: the two known come back, in the order asked.
    const auto both = ProfilesInReply(
        ProfileGet(again, {ProfileClientId(bob), rt::Guid::NewGuid(), ProfileClientId(alice)}));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(MessagePackSerializer::Serialize(both[0]), MessagePackSerializer::Serialize(bobProfile));
    EXPECT_EQ(MessagePackSerializer::Serialize(both[1]), MessagePackSerializer::Serialize(aliceProfile));
}

TEST_F(PlayerProfileRouteTest, RefusesCallsThatActForOthersOrExceedTheBounds) {
    StartPeer();
    PlainClient alice(port_);
    ASSERT_EQ(alice.Login().response->ResponseCode, S::ResponseCode::OK);
    PlainClient bob(port_);
    ASSERT_EQ(bob.Login().response->ResponseCode, S::ResponseCode::OK);
    // Bob's profile is stored first, so that the refused calls have something they could
    // overwrite.
    ASSERT_EQ(ProfilesInReply(ProfilePut(bob, {SampleProfileOf(ProfileClientId(bob), "Bob")})).size(), 1u);

    // 64 * 1024 + 1 is 65,537 bytes, one more than the bound; the rest of the profile is valid.
    auto bigStat = SampleProfileOf(ProfileClientId(alice), "Alice");
    (*bigStat->BinStats)["huge"] = rt::Bytes(64 * 1024 + 1, 0);
    // The same id 101 times: the bound counts entries, repeated or not.
    const std::vector<rt::Guid> tooManyIds(101, ProfileClientId(bob));
    // The calls run in this order while the array is being filled; the loop below only judges the
    // replies.
    const struct {
        const char* name;
        PlainClient::Reply reply;
    } refused[] = {
        {"another player's profile", ProfilePut(alice, {SampleProfileOf(ProfileClientId(bob), "Mallory")})},
        {"one's own beside another's", ProfilePut(alice, {SampleProfileOf(ProfileClientId(alice), "Alice"),
                                                          SampleProfileOf(ProfileClientId(bob), "M")})},
        {"a null profile", ProfilePut(alice, {nullptr})},
        {"a binary statistic over 64 KiB", ProfilePut(alice, {bigStat})},
        {"101 profiles", ProfilePut(alice, std::vector<std::shared_ptr<S::ProfileDTO>>(
                                               101, SampleProfileOf(ProfileClientId(alice), "A")))},
        {"101 ids", ProfileGet(alice, tooManyIds)},
        {"no data", ProfileCall(alice, S::PlayerProfileApi::Get, nullptr)},
        {"unreadable data", ProfileCall(alice, S::PlayerProfileApi::Put, rt::Bytes{0xc1})},
        {"the call None",
         ProfileCall(alice, S::PlayerProfileApi::None, MessagePackSerializer::Serialize(tooManyIds))},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(c.reply.response->ResponseCode, S::ResponseCode::WRONG_REQUEST_DATA) << c.name;
    }
    // Bob's profile is still his own.
    const auto got = ProfilesInReply(ProfileGet(alice, {ProfileClientId(bob), ProfileClientId(alice)}));
    // Both ids were asked for and one profile comes back: Alice's own, sent beside a foreign one,
    // was not stored either, so a put is refused as a whole.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(*got[0]->Nick, "Bob");

    // Without a session of the player nothing is read.
    PlainClient stranger(port_);
    stranger.playerId = bob.playerId;
    // One past Bob's current session, a number he was not given.
    stranger.sessionId = bob.sessionId + 1;
    EXPECT_EQ(ProfileGet(stranger, {ProfileClientId(bob)}).response->ResponseCode,
              S::ResponseCode::WRONG_SESSION);
}

TEST(PlayerProfileStoreContract, ReportsOnceWhatItFindsAndReplacesWhatIsPutAgain) {
    ProfileStore players({});
    // The profile store works on the database of the player store, so players is declared first
    // and outlives it.
    PlayerProfileStore store(players.Database());
    const rt::Guid id = rt::Guid::NewGuid();
    auto first = std::make_shared<S::ProfileDTO>();
    first->PlayerId = id;
    first->Nick = std::string("one");
    auto second = std::make_shared<S::ProfileDTO>();
    second->PlayerId = id;
    second->Nick = std::string("two");

    // Counts the callbacks. The check at the end runs right after the calls with no waiting, so
    // each callback must have run by the time its call returns.
    int reports = 0;
    // Both profiles have the same id within one put; the later one, "two", replaces the earlier.
    store.Put({first, second}, [&](bool ok) {
        ++reports;
        EXPECT_TRUE(ok);
    });
    store.Get(id, [&](bool ok, std::shared_ptr<S::ProfileDTO> found) {
        ++reports;
        EXPECT_TRUE(ok);
        ASSERT_TRUE(found);
        EXPECT_EQ(*found->Nick, "two");
    });
    // An id nobody has is no failure: ok is true and the profile is null.
    store.Get(rt::Guid::NewGuid(), [&](bool ok, std::shared_ptr<S::ProfileDTO> found) {
        ++reports;
        EXPECT_TRUE(ok);
        EXPECT_FALSE(found);
    });
    // An empty list of ids must still report, once, with an empty result.
    store.Get(std::vector<rt::Guid>{}, [&](bool ok, std::vector<std::shared_ptr<S::ProfileDTO>> found) {
        ++reports;
        EXPECT_TRUE(ok && found.empty());
    });
    // One put and three gets, each reporting exactly once.
    EXPECT_EQ(reports, 4);
}

}  // namespace
}  // namespace fox::peers
