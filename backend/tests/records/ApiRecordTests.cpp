/*
 * Builds sample records, writes them with MessagePackSerializer and compares the result with
 * hand-written bytes or with a second write of the copy that was read back. The small builders
 * give nested records fixed values, and RoundTrip does the write, read and rewrite for the tests.
 * A record is an array with fields found by position, so the length passed to RoundTrip is part of
 * the wire contract. Several records write nil at position 0, which makes their array one longer
 * than the list of fields set here. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/records/BenchmarkRequest.h"
#include "backend/records/ClearServerMessagesInbox.h"
#include "backend/records/ConflictResult.h"
#include "backend/records/DefsData.h"
#include "backend/records/DefsRequest.h"
#include "backend/records/DeleteUserRequest.h"
#include "backend/records/DivisionInfo.h"
#include "backend/records/ExtensionModuleRequest.h"
#include "backend/records/GetProfileByFacebookIdRequest.h"
#include "backend/records/GetProfileByFacebookIdResponse.h"
#include "backend/records/GetRandomUserIds.h"
#include "backend/records/GetRandomUserIdsResponse.h"
#include "backend/records/GetServerMessagesInbox.h"
#include "backend/records/InitRequest.h"
#include "backend/records/LeaderboardGetFacebookFriendsTop.h"
#include "backend/records/LeaderboardGetRank.h"
#include "backend/records/LeaderboardGetRankResponse.h"
#include "backend/records/LeaderboardGetRankTop.h"
#include "backend/records/LeaderboardGetRankTopChunk.h"
#include "backend/records/LeaderboardGetRankTopChunkResponse.h"
#include "backend/records/LeaderboardGetRankTopResponse.h"
#include "backend/records/LeaderboardGetSeasonInfoRequest.h"
#include "backend/records/LeaderboardGetSeasonInfoResponse.h"
#include "backend/records/LeaderboardRegisterRecord.h"
#include "backend/records/LeagueDivisionRanksRequest.h"
#include "backend/records/LeagueGlobalTopRequest.h"
#include "backend/records/LeaguePlayerGlobalRankRequest.h"
#include "backend/records/LeaguePlayerInfo.h"
#include "backend/records/LeaguePlayerLeagueRankRequest.h"
#include "backend/records/LeagueRegisterRequest.h"
#include "backend/records/LeagueRegisterResponse.h"
#include "backend/records/LeagueTopRequest.h"
#include "backend/records/LeagueTopResponse.h"
#include "backend/records/MatchEnd.h"
#include "backend/records/ProcessCommandsBatchRequest.h"
#include "backend/records/ReplaceStateRequest.h"
#include "backend/records/ResetRequest.h"
#include "backend/records/SendFeedback.h"
#include "backend/records/SendMessageResponse.h"
#include "backend/records/SendServerMessage.h"
#include "backend/records/SendServerMessageResponse.h"
#include "backend/records/ServerMessagesInbox.h"
#include "backend/records/SetFacebookIdRequest.h"
#include "backend/records/SetFacebookIdResponse.h"
#include "backend/records/SyncTime.h"
#include "backend/records/TypedApiCall.h"
#include "backend/records/UsePromo.h"
#include "backend/records/UsePromoResponse.h"
#include "backend/records/ValidateSessionRequest.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::S {
namespace {

using platform::MessagePackSerializer;
using Bytes = std::vector<std::uint8_t>;

// Turns text such as "93 c0 11 c3" into the four bytes 0x93, 0xc0, 0x11, 0xc3. Spaces are stepped
// over one at a time, and digits must come in whole pairs because two characters are consumed per
// byte. A pair that does not begin with a hex digit makes std::stoi throw, which fails the calling
// test.
Bytes Hex(std::string_view text) {
    Bytes out;
    for (size_t i = 0; i + 1 < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
        i += 2;
    }
    return out;
}

// Fields that a test leaves alone keep the constructor's values, which for some records means an
// empty list and for others a null one.
template <class T>
std::shared_ptr<T> Make() {
    return std::make_shared<T>();
}

// Writes a record whose fields are all set, checks the array's length, reads it back and writes the
// copy again: equal bytes mean every field made the trip.
template <class T>
std::shared_ptr<T> RoundTrip(const std::shared_ptr<T>& record, unsigned length) {
    auto bytes = MessagePackSerializer::Serialize(record);
    // Arrays of up to 15 elements have a one-byte header, 0x90 plus the count, so a record of 11
    // starts with 0x9b. This check therefore fits only lengths from 0 to 15; longer records start
    // with 0xdc and a two-byte count.
    EXPECT_EQ(bytes.at(0), 0x90 + length) << T::StaticType().FullName();
    auto back = MessagePackSerializer::Deserialize<T>(bytes);
    EXPECT_NE(back, nullptr);
    // Compares pointers, not contents: the reader must build a new object rather than hand back
    // the one that was written.
    EXPECT_NE(back, record);
    // EXPECT_NE does not stop the function, so the null case is kept away from the second write.
    if (back) {
        EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes) << T::StaticType().FullName();
    }
    return back;
}

// Only the first and last bytes are set, so two ids differ exactly when their arguments do. The
// non-zero first byte keeps an id apart from an empty Guid even when the argument is 0.
rt::Guid Id(std::uint8_t last) {
    rt::Guid id;
    id.bytes[0] = 0xa0;
    id.bytes[15] = last;
    return id;
}

// The values are picked to need different integer forms: 1000 takes a 16-bit form, -1 a single
// negative byte, and 5,000,000,000 does not fit in 32 bits. The expected bytes in
// LeagueRecordsRoundTrip depend on these numbers.
std::shared_ptr<SeasonEndInfo> Season(int season) {
    auto info = Make<SeasonEndInfo>();
    info->Season = season;
    info->GlobalPlace = 1000;
    info->LeaguePlace = 20;
    info->DivisionPlace = 3;
    info->LeagueLevel = 4;
    info->LeagueChange = -1;
    info->Score = 5'000'000'000;
    return info;
}

// The argument feeds both PlayerId and FacebookId, so Player(9) has the text "fb9"; std::to_string
// sees an integer here, not a character. The division is the same for every player made here. The
// two seasons give the record a nested list to carry.
std::shared_ptr<LeaguePlayerInfo> Player(std::uint8_t id) {
    auto p = Make<LeaguePlayerInfo>();
    p->PlayerId = Id(id);
    p->FacebookId = "fb" + std::to_string(id);
    p->Score = 1234;
    p->Season = 7;
    p->LeagueLevel = 2;
    p->DivisionId = Id(0xdd);
    p->UnclaimedRewards = std::vector<std::shared_ptr<SeasonEndInfo>>{Season(5), Season(6)};
    p->Name = "name";
    // This value and BestScore must each encode to a single byte, c3 and ff, because
    // LeagueWireForms cuts exactly two bytes off the end to remove both fields.
    p->IsBot = true;
    p->BestScore = -1;
    return p;
}

// One row of a ranking. Changing a value other than the rank also changes the expected bytes in
// LeaderboardRecordsRoundTrip.
std::shared_ptr<LeaderboardRecord> Line(int rank) {
    auto r = Make<LeaderboardRecord>();
    r->Rank = rank;
    r->Name = "player";
    r->Score = 99;
    r->UserId = rt::Bytes(16, 0x5a);
    r->FacebookId = "fb";
    return r;
}

// Takes the leaderboard requests and responses in turn. The second argument of RoundTrip is the
// array length, not the number of fields set.
TEST(ApiRecords, LeaderboardRecordsRoundTrip) {
    auto reg = Make<LeaderboardRegisterRecord>();
    reg->Score = 12.5;
    reg->Type = "weekly";
    reg->Name = "n";
    reg->FacebookId = "f";
    reg->Add = true;
    // Five fields are set but the array has six elements. Reading Score from the copy also checks
    // the value itself, which a comparison of bytes alone would not show.
    EXPECT_EQ(RoundTrip(reg, 6)->Score, 12.5);

    auto rank = Make<LeaderboardGetRank>();
    rank->Type = "weekly";
    RoundTrip(rank, 2);

    auto rankResponse = Make<LeaderboardGetRankResponse>();
    rankResponse->Rank = 17;
    rankResponse->UserFound = true;
    // Three elements: nil at position 0, then rank 17 as 0x11, then true as c3. The round trip
    // alone would not notice a writer and reader that had both moved to the same wrong position;
    // these fixed bytes do.
    EXPECT_EQ(MessagePackSerializer::Serialize(rankResponse), Hex("93 c0 11 c3"));
    RoundTrip(rankResponse, 3);

    auto top = Make<LeaderboardGetRankTop>();
    top->Type = "t";
    top->Amount = 10;
    top->From = 1;
    top->To = 300;
    RoundTrip(top, 5);

    // The score registered as a double is listed as an int; the identifier is 16 raw bytes.
    EXPECT_EQ(MessagePackSerializer::Serialize(Line(1)),
              Hex("96 c0 01 a6 70 6c 61 79 65 72 63 c4 10 5a 5a 5a 5a 5a 5a 5a 5a 5a 5a 5a 5a 5a 5a 5a 5a a2 "
                  "66 62"));
    auto topResponse = Make<LeaderboardGetRankTopResponse>();
    // The constructor has already created the list, so it can be appended to without being
    // assigned first.
    topResponse->Records->push_back(Line(1));
    // A null entry must keep its place in the list instead of being dropped, or the entries after
    // it would shift.
    topResponse->Records->push_back(nullptr);
    auto topBack = RoundTrip(topResponse, 2);
    EXPECT_EQ((*topBack->Records)[0]->UserId, rt::Bytes(16, 0x5a));
    EXPECT_EQ((*topBack->Records)[1], nullptr);

    auto chunk = Make<LeaderboardGetRankTopChunk>();
    chunk->Type = "t";
    chunk->LeagueIndex = 3;
    chunk->UseLeagueIndex = true;
    RoundTrip(chunk, 4);

    auto chunkResponse = Make<LeaderboardGetRankTopChunkResponse>();
    chunkResponse->Records->push_back(Line(2));
    RoundTrip(chunkResponse, 2);

    auto friends = Make<LeaderboardGetFacebookFriendsTop>();
    friends->Friends = std::vector<rt::Nullable<std::string>>{"a", "b"};
    friends->Type = "t";
    RoundTrip(friends, 3);

    // A record without fields is still written, as the lone header 0x90, which differs from the
    // nil of a null record.
    RoundTrip(Make<LeaderboardGetSeasonInfoRequest>(), 0);

    auto season = Make<LeaderboardGetSeasonInfoResponse>();
    season->SeasonId = "s1";
    season->SeasonIndex = 4;
    RoundTrip(season, 3);
}

// The constructor and the reader leave different values behind: some lists are empty in a new
// object, yet null in one read from an array that stops early or holds nil. Code that uses a
// record from the wire must therefore test for null before touching such a list. UnclaimedRewards
// is null even in a new object.
TEST(ApiRecords, ResponseListsAreEmptyWhenMadeButNullWhenReadWithoutThem) {
    EXPECT_TRUE(LeaderboardGetRankTopResponse().Records->empty());
    EXPECT_TRUE(LeaderboardGetRankTopChunkResponse().Records->empty());
    EXPECT_TRUE(ServerMessagesInbox().Messages->empty());
    EXPECT_TRUE(BenchmarkRequest().SerializedRequest->empty());
    EXPECT_TRUE(LeaguePlayerInfo().UnclaimedRewards.IsNull());
    EXPECT_TRUE(
        MessagePackSerializer::Deserialize<LeaderboardGetRankTopResponse>(Hex("91 c0"))->Records.IsNull());
    // With no elements at all the reader still returns an object, here with a null list.
    EXPECT_TRUE(
        MessagePackSerializer::Deserialize<LeaderboardGetRankTopChunkResponse>(Hex("90"))->Records.IsNull());
    EXPECT_TRUE(MessagePackSerializer::Deserialize<ServerMessagesInbox>(Hex("90"))->Messages.IsNull());
    // Here the list's position is present but holds nil, and the outcome is the same as when it is
    // missing.
    EXPECT_TRUE(
        MessagePackSerializer::Deserialize<BenchmarkRequest>(Hex("92 c0 c0"))->SerializedRequest.IsNull());
    // An empty list made by the constructor is written as one, not as nil.
    EXPECT_EQ(MessagePackSerializer::Serialize(ServerMessagesInbox()), Hex("92 c0 90"));
}

// Unlike the leaderboard records, the league records here have as many elements as they have
// fields in the cases with few fields: the register request sets three and writes three.
TEST(ApiRecords, LeagueRecordsRoundTrip) {
    auto reg = Make<LeagueRegisterRequest>();
    reg->PlayerId = Id(1);
    reg->Name = "n";
    reg->FacebookId = "f";
    RoundTrip(reg, 3);

    auto registered = Make<LeagueRegisterResponse>();
    registered->PlayerInfo = Player(1);
    registered->CurrentSeason = 8;
    registered->SeasonStart = rt::DateTime(2026, 12, 1, 0, 0, 0, rt::DateTimeKind::Utc);
    registered->SeasonEnd = rt::DateTime(2026, 12, 31, 23, 59, 59, rt::DateTimeKind::Utc);
    auto back = RoundTrip(registered, 4);
    // Ticks are compared so that the end of the season is checked at full precision, not just by
    // its date.
    EXPECT_EQ(back->SeasonEnd.Ticks(), registered->SeasonEnd.Ticks());
    // ASSERT is used because the next lines dereference PlayerInfo; the size check below likewise
    // guards the index.
    ASSERT_NE(back->PlayerInfo, nullptr);
    EXPECT_EQ(back->PlayerInfo->DivisionId, Id(0xdd));
    ASSERT_EQ(back->PlayerInfo->UnclaimedRewards->size(), 2u);
    // Reaches a 64-bit score three levels down: response, player, then the second unclaimed
    // season. A reader that narrowed it to 32 bits would fail here.
    EXPECT_EQ((*back->PlayerInfo->UnclaimedRewards)[1]->Score, 5'000'000'000);

    RoundTrip(Player(2), 11);
    // A season's end is written in key order from position 0.
    EXPECT_EQ(MessagePackSerializer::Serialize(Season(5)),
              Hex("97 05 cd 03 e8 14 03 04 ff cf 00 00 00 01 2a 05 f2 00"));
    // The bytes above read as 5, 1000 (cd 03 e8), 20, 3, 4, -1 (ff) and 5,000,000,000 (cf and
    // eight bytes), which makes seven elements.
    RoundTrip(Season(5), 7);

    auto division = Make<DivisionInfo>();
    division->Id = Id(3);
    division->LeagueLevel = 1;
    division->Population = 50;
    division->Season = 8;
    division->BotsCount = 12;
    RoundTrip(division, 5);

    auto topRequest = Make<LeagueTopRequest>();
    topRequest->PlayerId = Id(4);
    topRequest->Amount = 100;
    RoundTrip(topRequest, 2);

    auto top = Make<LeagueTopResponse>();
    // Ranks is null in a new response, unlike the leaderboard's Records, so a whole list is
    // assigned instead of appending to one.
    top->Ranks = std::vector<std::shared_ptr<LeaguePlayerInfo>>{Player(1), Player(2)};
    top->PlayerRank = 2;
    EXPECT_EQ(RoundTrip(top, 2)->Ranks->size(), 2u);

    auto globalTop = Make<LeagueGlobalTopRequest>();
    globalTop->PlayerId = Id(5);
    globalTop->Amount = 3;
    RoundTrip(globalTop, 2);

    auto globalRank = Make<LeaguePlayerGlobalRankRequest>();
    globalRank->PlayerId = Id(6);
    RoundTrip(globalRank, 1);
    auto leagueRank = Make<LeaguePlayerLeagueRankRequest>();
    leagueRank->PlayerId = Id(7);
    RoundTrip(leagueRank, 1);
    auto divisionRanks = Make<LeagueDivisionRanksRequest>();
    divisionRanks->PlayerId = Id(8);
    RoundTrip(divisionRanks, 1);
}

// Pins three wire details that a round trip cannot show: where a null list stands, how a shorter
// array from an earlier writer is read, and that a Guid's text is checked.
TEST(ApiRecords, LeagueWireForms) {
    LeagueTopResponse top;
    top.PlayerRank = 300;
    // The c0 is Ranks itself at position 0, not a filler, and 300 is 0x012c, written as cd 01 2c.
    EXPECT_EQ(MessagePackSerializer::Serialize(top), Hex("92 c0 cd 01 2c"));
    EXPECT_TRUE(MessagePackSerializer::Deserialize<LeagueTopResponse>(Hex("92 c0 cd 01 2c"))->Ranks.IsNull());

    // A player record from an older back-end, without IsBot and BestScore.
    auto bytes = MessagePackSerializer::Serialize(Player(9));
    // The header has to agree with the shortened body: 11 elements (0x9b) less two gives 9, hence
    // 0x99. With the old count the reader would look for elements past the end.
    bytes[0] = 0x99;
    bytes.resize(bytes.size() - 2);  // drops c3 (IsBot) and ff (BestScore)
    auto old = MessagePackSerializer::Deserialize<LeaguePlayerInfo>(bytes);
    // Missing trailing fields read as false and 0, while the fields before the cut keep their
    // values. This is why new fields can be added at the end of the array without breaking older
    // data, but not in the middle.
    EXPECT_FALSE(old->IsBot);
    EXPECT_EQ(old->BestScore, 0);
    EXPECT_EQ(old->Name, "name");
    EXPECT_EQ(old->PlayerId, Id(9));

    // A Guid is a 36-character text, so a malformed one is refused.
    auto rank = Hex("91 d9 24");
    // The header announces one element, a text of 0x24 = 36 characters, and the text has exactly
    // that many. The refusal is thus due to its content, not to a wrong length.
    for (char c : std::string("not-a-guid-but-thirty-six-chars-long"))
        rank.push_back(static_cast<std::uint8_t>(c));
    EXPECT_THROW(MessagePackSerializer::Deserialize<LeaguePlayerGlobalRankRequest>(rank),
                 platform::MessagePackSerializationException);
}

// Covers start-up, state, profile and feedback records. Opaque blobs such as State and Profile are
// short here since only their passage matters, not what they contain.
TEST(ApiRecords, AccountRecordsRoundTrip) {
    auto init = Make<InitRequest>();
    init->State = rt::Bytes{1, 2};
    RoundTrip(init, 2);
    auto replace = Make<ReplaceStateRequest>();
    replace->State = rt::Bytes{3};
    RoundTrip(replace, 2);
    // These five have no fields, so their type cannot be told from their bytes; in an envelope the
    // position does that.
    RoundTrip(Make<ResetRequest>(), 0);
    RoundTrip(Make<DeleteUserRequest>(), 0);
    RoundTrip(Make<ValidateSessionRequest>(), 0);
    RoundTrip(Make<SyncTime>(), 0);
    RoundTrip(Make<DefsRequest>(), 0);

    auto defs = Make<DefsData>();
    defs->PageName = std::vector<rt::Nullable<std::string>>{"Items", "Shop"};
    defs->Json = std::vector<rt::Nullable<std::string>>{"[]", "{}"};
    defs->Version = 31;
    RoundTrip(defs, 4);

    auto setFacebook = Make<SetFacebookIdRequest>();
    setFacebook->FacebookId = "fb";
    setFacebook->Forced = true;
    RoundTrip(setFacebook, 3);
    auto setFacebookResponse = Make<SetFacebookIdResponse>();
    setFacebookResponse->Success = true;
    setFacebookResponse->NewPlayerId = rt::Bytes(16, 1);
    RoundTrip(setFacebookResponse, 3);

    auto byFacebook = Make<GetProfileByFacebookIdRequest>();
    byFacebook->FacebookId = "abc";
    byFacebook->PlayerId = rt::Bytes(16, 2);
    // Only two of the seven elements are set, so the rest travel with their constructor's values.
    RoundTrip(byFacebook, 7);
    auto profile = Make<GetProfileByFacebookIdResponse>();
    profile->FacebookId = "abc";
    profile->Profile = rt::Bytes{0x90};
    profile->ResultCode = GetProfileByFacebookIdCode::USER_PROGRESS_NOT_FOUND;
    // After nil come the text "abc", a one-byte binary (c4 01 90) and the code 2. The profile
    // stays wrapped as binary, so its 0x90 is not taken for a nested empty array, and the enum
    // travels as a plain integer.
    EXPECT_EQ(MessagePackSerializer::Serialize(profile), Hex("94 c0 a3 61 62 63 c4 01 90 02"));
    EXPECT_EQ(RoundTrip(profile, 4)->ResultCode, GetProfileByFacebookIdCode::USER_PROGRESS_NOT_FOUND);

    auto random = Make<GetRandomUserIds>();
    random->IgnoreFacebookIds = std::vector<rt::Nullable<std::string>>{"a"};
    // The list holds a blob and a null, so entries of both kinds must survive side by side.
    random->IgnorePlayerIds = std::vector<rt::Nullable<rt::Bytes>>{rt::Bytes{1}, nullptr};
    RoundTrip(random, 3);
    auto randomResponse = Make<GetRandomUserIdsResponse>();
    randomResponse->UserIds = std::vector<std::int32_t>{1, -2, 70000};
    // Each number takes its own shortest form: 1 is 01, -2 is fe, and 70000 is ce 00 01 11 70,
    // since it exceeds 16 bits. A positive value uses the unsigned form although the element type
    // is signed.
    EXPECT_EQ(MessagePackSerializer::Serialize(randomResponse), Hex("92 c0 93 01 fe ce 00 01 11 70"));
    RoundTrip(randomResponse, 2);

    auto feedback = Make<SendFeedback>();
    feedback->email = "e@x";
    feedback->caption = "c";
    feedback->description = "d";
    RoundTrip(feedback, 4);
}

// Builds one message and reuses it in both the inbox and the send request, so a change to it
// affects both.
TEST(ApiRecords, MessagingRecordsRoundTrip) {
    auto message = Make<ServerMessage>();
    message->Data = rt::Bytes{'{', '}'};
    message->MessageType = "LocalizedMessage";
    RoundTrip(message, 3);

    auto inbox = Make<ServerMessagesInbox>();
    inbox->Messages->push_back(message);
    EXPECT_EQ(RoundTrip(inbox, 2)->Messages->at(0)->MessageType, "LocalizedMessage");

    auto get = Make<GetServerMessagesInbox>();
    get->GetBroadcasts = true;
    // Bit 40 lies beyond 32 bits, as does StateBirthday below; a reader that narrowed either would
    // make the second write differ.
    get->LastSeenBroadcastSerialId = 1LL << 40;
    get->SystemLanguage = "English";
    get->Sequence = 3;
    get->StateBirthday = 637'000'000'000'000'000;
    RoundTrip(get, 6);

    auto send = Make<SendServerMessage>();
    send->Message = message;
    RoundTrip(send, 2);
    auto sent = Make<SendServerMessageResponse>();
    sent->MessageSent = true;
    EXPECT_EQ(MessagePackSerializer::Serialize(sent), Hex("92 c0 c3"));
    RoundTrip(sent, 2);
    auto sentMessage = Make<SendMessageResponse>();
    sentMessage->MessageSent = true;
    RoundTrip(sentMessage, 2);
    RoundTrip(Make<ClearServerMessagesInbox>(), 0);

    auto promo = Make<UsePromo>();
    promo->Promo = "CODE";
    RoundTrip(promo, 2);
    auto promoResponse = Make<UsePromoResponse>();
    promoResponse->PromoResponseCode = PromoCodeResponseCode::ACTIVATED;
    promoResponse->Function = "f";
    promoResponse->Parameter = "p";
    promoResponse->PromoCode = "CODE";
    // After nil come code 3 for ACTIVATED, then "f", "p" and "CODE" in that order. Renumbering the
    // enum would change these bytes and break agreement with the other side.
    EXPECT_EQ(MessagePackSerializer::Serialize(promoResponse), Hex("95 c0 03 a1 66 a1 70 a4 43 4f 44 45"));
    RoundTrip(promoResponse, 5);
    // A new response holds no named code.
    EXPECT_EQ(MessagePackSerializer::Serialize(UsePromoResponse()), Hex("95 c0 00 c0 c0 c0"));
}

// Covers records that carry other data as raw bytes, together with the results of a match and a
// conflict.
TEST(ApiRecords, BatchCallsAndResultsRoundTrip) {
    auto batch = Make<ProcessCommandsBatchRequest>();
    batch->hashCode = -123456;
    batch->CommandCount = 4;
    batch->IsEditor = true;
    // The two leading nils are followed by -123456 as d2 ff fe 1d c0, the 32-bit form because it
    // is below the 16-bit range, then 4 and true.
    EXPECT_EQ(MessagePackSerializer::Serialize(batch), Hex("95 c0 c0 d2 ff fe 1d c0 04 c3"));
    RoundTrip(batch, 5);

    auto call = Make<TypedApiCall>();
    call->Type = 2;
    // Data is a binary value, so the serialized call inside it stays closed until someone reads it
    // separately.
    call->Data = rt::Bytes{0x90};
    RoundTrip(call, 2);
    auto extension = Make<ExtensionModuleRequest>();
    extension->ModuleType = "m";
    extension->Request = rt::Bytes{9};
    RoundTrip(extension, 2);

    // Position 1 of a match end is always nil, between the identifier and the result.
    auto end = Make<MatchEnd>();
    end->MatchId = "m1";
    end->Result = MatchResult::Draw;
    // Extra is null in a new record, as the last check on MatchEnd shows by its final c0, so it
    // needs a dictionary before Add can be called.
    end->Extra = rt::Dictionary<std::string, rt::Nullable<std::string>>{};
    end->Extra->Add("kills", "3");
    end->Extra->Add("mode", nullptr);
    EXPECT_EQ(MessagePackSerializer::Serialize(end),
              Hex("94 a2 6d 31 c0 03 82 a5 6b 69 6c 6c 73 a1 33 a4 6d 6f 64 65 c0"));
    auto endBack = RoundTrip(end, 4);
    // A key with a null value is still a key: "mode" must be found in the copy, with null as its
    // value.
    EXPECT_TRUE(endBack->Extra->at("mode").IsNull());
    EXPECT_EQ(MessagePackSerializer::Serialize(MatchEnd()), Hex("94 c0 c0 00 c0"));

    auto points = Make<ConflictResultPoints>();
    points->Team = "red";
    points->Points = 40;
    RoundTrip(points, 2);
    auto conflict = Make<ConflictResult>();
    conflict->ConflictId = "c";
    conflict->WinnerTeam = "red";
    conflict->MyTeam = "blue";
    conflict->MyPlace = 2;
    conflict->MySector = 5;
    // The same points object that was just tested alone is nested here, giving the conflict its
    // eighth set of data to carry without a null list.
    conflict->ResultPoints = std::vector<std::shared_ptr<ConflictResultPoints>>{points};
    conflict->TeamRewardId = "t";
    conflict->LeaderboardRewardId = "l";
    EXPECT_EQ(RoundTrip(conflict, 8)->ResultPoints->at(0)->Points, 40);

    auto log = Make<BenchmarkRequest>();
    log->SerializedRequest->push_back(rt::Bytes(20, 7));
    // An empty blob next to a filled one: it must be written as a zero-length entry so that both
    // writes have the same bytes.
    log->SerializedRequest->push_back(rt::Bytes{});
    EXPECT_EQ(RoundTrip(log, 2)->SerializedRequest->at(0), rt::Bytes(20, 7));
}

}  // namespace
}  // namespace fox::S
