/*
 * Tests the outer records that carry individual calls, and the forms they take as MessagePack,
 * compressed MessagePack and JSON. A request has a fixed position for each kind of call, so a
 * member being present or nil tells what is asked. DataCollection holds already serialized
 * envelopes as binary and therefore needs a second read, while ServerRequest nests the request
 * directly. The remaining tests cover the mismatch report kept as JSON text and the exception that
 * carries a response code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/records/DataCollection.h"
#include "backend/records/HashMismatchInfo.h"
#include "backend/records/Request.h"
#include "backend/records/Response.h"
#include "backend/records/ResponseException.h"
#include "backend/records/ServerRequest.h"
#include "backend/records/ServerResponse.h"
#include "platform/codec/JsonDump.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/tests/records/RecordTestBytes.h"

namespace fox::S {
namespace {

using platform::LZ4MessagePackSerializer;
using platform::MessagePackSerializer;
using Bytes = std::vector<std::uint8_t>;

using shared::test::Hex;

// A Request has 48 positions (0x30), too many for the short header, so it starts with dc 00 30.
// Here every element takes one byte, which makes 51 bytes in total; a later test relies on that
// size.
TEST(Envelopes, RequestWithOnlySyncTime) {
    auto request = std::make_shared<Request>();
    request->SyncTime = std::make_shared<S::SyncTime>();
    // 0xdc 0x00 0x30, nil everywhere but the integers (2, 3, 11, 15, 18, written as 0) and key 12 (0x90).
    Bytes expected{0xdc, 0x00, 0x30};
    for (int key = 0; key < 48; ++key) {
        if (key == 12) {
            expected.push_back(0x90);
        } else if (key == 2 || key == 3 || key == 11 || key == 15 || key == 18) {
            expected.push_back(0x00);
        } else {
            expected.push_back(0xc0);
        }
    }
    EXPECT_EQ(MessagePackSerializer::Serialize(request), expected);
    auto back = MessagePackSerializer::Deserialize<Request>(expected);
    // SyncTime has no fields, yet it must come back as an object: its presence alone is the
    // message, and nil would mean that it was not asked for.
    ASSERT_NE(back->SyncTime, nullptr);
    EXPECT_EQ(back->InitRequest, nullptr);
    EXPECT_EQ(back->NetworkId, NetworkType::IOS_NETWORK);
}

// Mixes plain values with nested records, and some of those hold further records or lists. Equal
// bytes after the rewrite check the whole, and the single checks then look at values deep inside.
TEST(Envelopes, RequestRoundTripsEveryMember) {
    auto request = std::make_shared<Request>();
    request->UserId = rt::Bytes(16, 0x11);
    request->NetworkId = NetworkType::ANDROID_NETWORK;
    request->SessionId = 1'234'567'890'123;
    request->InitRequest = std::make_shared<InitRequest>();
    request->ProcessCommandsBatchRequest = std::make_shared<ProcessCommandsBatchRequest>();
    request->ProcessCommandsBatchRequest->hashCode = -5;
    request->ProcessCommandsBatchRequest->CommandCount = 3;
    request->DeviceUniqueId = "device";
    request->SharedLogicVersion = -1'000'000;
    request->SerialNumber = 77;
    request->DefsVersion = 12;
    request->GetRandomUserIds = std::make_shared<GetRandomUserIds>();
    // The null entry is checked after the read, so it must neither vanish nor turn into an empty
    // text.
    request->GetRandomUserIds->IgnoreFacebookIds = std::vector<rt::Nullable<std::string>>{"a", nullptr};
    request->SendServerMessage = std::make_shared<SendServerMessage>();
    request->SendServerMessage->Message = std::make_shared<ServerMessage>();
    request->SendServerMessage->Message->MessageType = "LocalizedMessage";
    request->LeagueTop = std::make_shared<LeagueTopRequest>();
    request->LeagueTop->PlayerId.bytes[15] = 1;
    request->GlobalConflictApiCall = std::make_shared<TypedApiCall>();
    request->GlobalConflictApiCall->Type = 400;
    request->ExtensionModuleAsyncRequest = std::make_shared<ExtensionModuleRequest>();
    request->ExtensionModuleAsyncRequest->ModuleType = "ext";

    auto bytes = MessagePackSerializer::Serialize(request);
    auto back = MessagePackSerializer::Deserialize<Request>(bytes);
    EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
    EXPECT_EQ(back->SessionId, 1'234'567'890'123);
    EXPECT_EQ(back->ProcessCommandsBatchRequest->hashCode, -5);
    EXPECT_TRUE((*back->GetRandomUserIds->IgnoreFacebookIds)[1].IsNull());
    EXPECT_EQ(back->SendServerMessage->Message->MessageType, "LocalizedMessage");
    EXPECT_EQ(back->LeagueTop->PlayerId, request->LeagueTop->PlayerId);
    EXPECT_EQ(back->ExtensionModuleAsyncRequest->ModuleType, "ext");
    // Both extension members hold the same record type, so mixing up their positions would go
    // unnoticed by the compiler; the one that was not set must stay null.
    EXPECT_EQ(back->ExtensionModuleRequest, nullptr);
}

// Starts from an untouched response to pin its defaults, then sends a filled one through.
// Serialize takes a record itself as well as a shared pointer to one.
TEST(Envelopes, ResponseAndItsDefinitions) {
    Response empty;
    auto bytes = MessagePackSerializer::Serialize(empty);
    // The header 9f stands for 15 elements, the most a one-byte header can hold. A further field
    // would change the header to three bytes.
    EXPECT_EQ(bytes, Hex("9f c0 00 c0 c0 00 c0 c0 00 c0 c2 c0 00 c0 c0 00"));
    EXPECT_EQ(static_cast<int>(MessagePackSerializer::Deserialize<Response>(bytes)->ResponseCode), 0);

    Response r;
    r.ResponseCode = ResponseCode::HASH_CHECK_FAILED;
    r.Timestamp = 638'000'000'000'000'000;
    r.DefsData = std::make_shared<DefsData>();
    // The lists exist in a new DefsData, so entries can be added at once; that does not hold for
    // one read from the wire, as the checks below show.
    r.DefsData->PageName->push_back("Items");
    r.DefsData->Json->push_back("[]");
    r.DefsData->Version = 9;
    r.SessionId = -1;
    r.ShortId = 123456;
    r.Banned = true;
    auto back = MessagePackSerializer::Deserialize<Response>(MessagePackSerializer::Serialize(r));
    EXPECT_EQ(back->ResponseCode, ResponseCode::HASH_CHECK_FAILED);
    EXPECT_EQ(back->Timestamp, r.Timestamp);
    EXPECT_EQ((*back->DefsData->PageName)[0], "Items");
    EXPECT_EQ(back->ShortId, 123456);
    EXPECT_TRUE(back->Banned);

    // Definitions read from an array without their keys have null lists, although the constructor
    // creates empty ones.
    EXPECT_FALSE(DefsData().PageName.IsNull());
    auto defs = MessagePackSerializer::Deserialize<DefsData>(Hex("91 c0"));
    EXPECT_TRUE(defs->PageName.IsNull());
    EXPECT_TRUE(defs->Json.IsNull());
    EXPECT_EQ(defs->Version, 0);
    EXPECT_TRUE(MessagePackSerializer::Deserialize<DefsData>(Hex("90"))->PageName.IsNull());
}

// Two layers are involved: the response is compressed into bytes, and the collection holding those
// bytes is then serialized as well. Reading undoes them in reverse order, first the collection and
// then its Response field.
TEST(Envelopes, ReplyCarriesTheResponseInTheCompressedForm) {
    auto response = std::make_shared<Response>();
    response->ResponseCode = ResponseCode::OK;
    // A long run of one character gives the compressor something to shrink.
    response->ServerStackTrace = std::string(100, 's');
    DataCollection reply;
    reply.Response = LZ4MessagePackSerializer::Serialize(response);
    reply.Data = rt::Bytes{1, 2, 3};
    // 0xc9 is the header of a MessagePack extension with a 32-bit length, not an array, so the
    // first byte tells the compressed form from a plain response, which starts with 9f.
    EXPECT_EQ((*reply.Response)[0], 0xc9);
    auto bytes = LZ4MessagePackSerializer::Serialize(reply);
    auto read = LZ4MessagePackSerializer::Deserialize<DataCollection>(bytes);
    auto header = LZ4MessagePackSerializer::Deserialize<Response>(*read->Response);
    EXPECT_EQ(header->ResponseCode, ResponseCode::OK);
    EXPECT_EQ(header->ServerStackTrace, std::string(100, 's'));

    DataCollection request;
    request.Request = MessagePackSerializer::Serialize(std::make_shared<Request>());
    auto plain = MessagePackSerializer::Serialize(request);
    // Key 0 nil, then the 51 plain bytes of the request as bin8, then three nils.
    ASSERT_EQ(plain.size(), 1u + 1 + 2 + 51 + 3);
    // Five elements, nil at key 0, then a binary value of 0x33 = 51 bytes, so the request itself
    // starts at offset 4.
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 4), Hex("95 c0 c4 33"));
    EXPECT_EQ(Bytes(plain.begin() + 4, plain.begin() + 55), *request.Request);
}

// Compares records with most fields unset against fixed bytes, which shows where a field stands:
// "abc" is at position 2 of 7.
TEST(Envelopes, DocumentedRequestBytes) {
    GetProfileByFacebookIdRequest byFacebook;
    byFacebook.FacebookId = "abc";
    EXPECT_EQ(MessagePackSerializer::Serialize(byFacebook), Hex("97 c0 c0 a3 61 62 63 c0 c0 c0 c0"));
    EXPECT_EQ(MessagePackSerializer::Serialize(GetServerMessagesInbox()), Hex("96 c0 c2 00 c0 00 00"));
    EXPECT_EQ(MessagePackSerializer::Serialize(ProcessCommandsBatchRequest()), Hex("95 c0 c0 00 00 c2"));
    auto rank = MessagePackSerializer::Serialize(LeaguePlayerGlobalRankRequest());
    // One header byte, two for the text's length (d9 24) and 36 characters. A Guid that was never
    // set is sent as zeros in text form, not as nil.
    ASSERT_EQ(rank.size(), 39u);
    EXPECT_EQ(rank[0], 0x91);
    EXPECT_EQ(std::string(rank.begin() + 3, rank.end()), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(MessagePackSerializer::Serialize(LeaderboardGetSeasonInfoRequest()), Hex("90"));
    // The input has two elements, 1 and "x", where the record has none. They are skipped, so a
    // longer array from a newer writer can still be read.
    EXPECT_NE(MessagePackSerializer::Deserialize<LeaderboardGetSeasonInfoRequest>(Hex("92 01 a1 78")),
              nullptr);
}

TEST(Envelopes, ServerRequestAndResponse) {
    ServerRequest sr;
    sr.Request = std::make_shared<Request>();
    sr.Request->SerialNumber = 5;
    sr.HostAddr = "10.0.0.1";
    auto bytes = MessagePackSerializer::Serialize(sr);
    EXPECT_EQ(bytes[0], 0x95);
    EXPECT_EQ(bytes[1], 0xc0);
    EXPECT_EQ(bytes[2], 0xdc);  // the nested S.Request
    auto back = MessagePackSerializer::Deserialize<ServerRequest>(bytes);
    EXPECT_EQ(back->Request->SerialNumber, 5);
    EXPECT_EQ(back->HostAddr, "10.0.0.1");

    ServerResponse response;
    response.ResponseCode = ResponseCode::BANNED;
    response.PlayerId.bytes[0] = 0x42;
    response.ShortId = 7;
    bytes = MessagePackSerializer::Serialize(response);
    // Adds up the header, the code, 38 bytes for the player's id (a two-byte text header and 36
    // characters), and one byte for each of the other five elements, ShortId among them.
    EXPECT_EQ(bytes.size(), 1u + 1 + 38 + 4 + 1);
    EXPECT_EQ(bytes[0], 0x97);
    // The code is the first element and a bare integer, with BANNED as 19.
    EXPECT_EQ(bytes[1], 19);
    auto read = MessagePackSerializer::Deserialize<ServerResponse>(bytes);
    EXPECT_EQ(read->PlayerId, response.PlayerId);
    EXPECT_EQ(read->ShortId, 7);
}

// Here fields are found by name, not by position, so their order in the input does not matter.
TEST(Envelopes, HashMismatchInfoIsJsonText) {
    HashMismatchInfo info;
    info.Commands = "[1,2]";
    info.Server = "s";
    // Commands is JSON text kept as a string, so its brackets appear inside quotes and are not
    // expanded into an array. The unset Client is written as null instead of being left out.
    EXPECT_EQ(info.ToJson(), R"({"Commands":"[1,2]","Client":null,"Server":"s"})");
    // The unknown key is ignored and the absent one becomes null.
    auto back = HashMismatchInfo::FromJson(R"({"Server":"srv","Extra":1,"Client":"cl"})");
    EXPECT_TRUE(back.Commands.IsNull());
    EXPECT_EQ(back.Client, "cl");
    EXPECT_EQ(back.Server, "srv");
    EXPECT_THROW(HashMismatchInfo::FromJson("not json"), std::invalid_argument);
    // Valid JSON is not enough: an object where a text is expected raises the same exception type
    // as unreadable input.
    EXPECT_THROW(HashMismatchInfo::FromJson(R"({"Client":{}})"), std::invalid_argument);
}

TEST(Envelopes, ResponseExceptionCarriesCodeAndMessage) {
    try {
        throw ResponseException(ResponseCode::WRONG_SESSION, "stale");
    } catch (const std::runtime_error& e) {
        // The exception is caught by its base type and cast back, which shows that general
        // handlers for std::runtime_error also receive it and can still reach the code.
        auto& r = dynamic_cast<const ResponseException&>(e);
        EXPECT_EQ(r.ResponseCode, ResponseCode::WRONG_SESSION);
        EXPECT_EQ(r.DebugMessage, "stale");
    }
    // Leaving out the message gives null, so handlers must check before using it as text.
    EXPECT_TRUE(ResponseException(ResponseCode::BANNED).DebugMessage.IsNull());
}

// The dump names its members, unlike the wire array. The enum appears as its number 5, the
// fieldless SyncTime as an empty object, and the unset InitRequest reads as null.
TEST(Envelopes, JsonDumpOfARequest) {
    auto request = std::make_shared<Request>();
    request->SyncTime = std::make_shared<S::SyncTime>();
    request->NetworkId = NetworkType::ANDROID_NETWORK;
    auto json = platform::ToJson(request);
    EXPECT_EQ(json["NetworkId"], 5);
    EXPECT_EQ(json["SyncTime"].dump(), "{}");
    EXPECT_EQ(json["InitRequest"], nullptr);
}

}  // namespace
}  // namespace fox::S
