/*
 * Checks the mail a back-end holds for a player: LeaveMail puts messages on the peer directly, a
 * GetServerInbox request fetches and removes them, and MailCount shows what is left. Requests
 * whose session does not match the player id must take nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "backend/records/GetServerMessagesInbox.h"
#include "backend/records/ServerMessagesInbox.h"
#include "peers/backend/BackendPeer.h"
#include "peers/tests/backend/PlainClient.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers {
namespace {

using testing::PlainClient;

// Reads exactly 16 bytes through playerId, so the client must have logged in.
rt::Guid InboxPlayerOf(const PlainClient& client) {
    return rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(client.playerId->data(), 16));
}

PlainClient::Reply AskInbox(PlainClient& client) {
    auto header = std::make_shared<S::Request>();
    header->GetServerMessagesInbox = std::make_shared<S::GetServerMessagesInbox>();
    return client.Post("GetServerInbox", header);
}

// Two mails for Alice and one for Bob let one fetch show order, ownership and removal.
TEST(ServerInbox, EachPlayerReadsOnlyItsOwnMailOnceInOrder) {
    BackendPeer peer;
    peer.Start();
    PlainClient alice(peer.port());
    PlainClient bob(peer.port());
    alice.Login();
    bob.Login();
    const rt::Guid a = InboxPlayerOf(alice);
    peer.LeaveMail(a, "GiftMail", R"({"Amount":1})");
    peer.LeaveMail(a, "NewsMail", R"({"Text":"hi"})");
    peer.LeaveMail(InboxPlayerOf(bob), "GiftMail", R"({"Amount":2})");
    EXPECT_EQ(peer.MailCount(a), 2u);

    const auto reply = AskInbox(alice);
    ASSERT_EQ(reply.response->ResponseCode, S::ResponseCode::OK);
    const auto inbox = platform::MessagePackSerializer::Deserialize<S::ServerMessagesInbox>(*reply.data);
    ASSERT_EQ(inbox->Messages->size(), 2u);
    EXPECT_EQ(*(*inbox->Messages)[0]->MessageType, "GiftMail");
    const rt::Bytes& json = *(*inbox->Messages)[0]->Data;
    EXPECT_EQ(std::string(json.begin(), json.end()), R"({"Amount":1})");
    EXPECT_EQ(*(*inbox->Messages)[1]->MessageType, "NewsMail");
    // The fetch itself removes the mail, with no later confirmation, and leaves Bob's in place.
    EXPECT_EQ(peer.MailCount(a), 0u);
    EXPECT_EQ(peer.MailCount(InboxPlayerOf(bob)), 1u);

    // An empty inbox is still answered with a record, whose message list is empty.
    const auto again = AskInbox(alice);
    EXPECT_TRUE(
        platform::MessagePackSerializer::Deserialize<S::ServerMessagesInbox>(*again.data)->Messages->empty());
}

TEST(ServerInbox, ARequestOutsideThePlayersSessionReadsNothing) {
    BackendPeer peer;
    peer.Start();
    PlainClient bob(peer.port());
    bob.Login();
    const rt::Guid b = InboxPlayerOf(bob);
    peer.LeaveMail(b, "GiftMail", R"({"Amount":2})");

    // Bob's id with a session of its own guessing, or with no player at all.
    PlainClient thief(peer.port());
    // The login gives the thief a session, which the swapped id then does not match.
    thief.Login();
    thief.playerId = bob.playerId;
    EXPECT_EQ(AskInbox(thief).response->ResponseCode, S::ResponseCode::WRONG_SESSION);
    PlainClient nobody(peer.port());
    EXPECT_EQ(AskInbox(nobody).response->ResponseCode, S::ResponseCode::WRONG_SESSION);
    // A served request would have emptied the box; the refused ones must not.
    EXPECT_EQ(peer.MailCount(b), 1u);
}

}  // namespace
}  // namespace fox::peers
