/*
 * Fixes the wire form of the conflict records by comparing hex text in both directions.
 * EncodeConflict turns a record into spaced hex and DecodeConflict turns such text back into a
 * record, so expected bytes can be read directly in the tests. Beyond plain examples, the tests
 * cover decimals and time spans, long array headers, a key that is ignored, and the difference
 * between a new record and one read from a short array. The last test sends a nested state through
 * a full write, read and rewrite.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/records/conflict/DonationBonusLevels.h"
#include "backend/records/conflict/GlobalConflictState.h"
#include "backend/records/conflict/PlayerState.h"
#include "backend/records/conflict/PointOfInterestBonus.h"
#include "backend/records/conflict/StageDef.h"
#include "backend/records/conflict/TeamPlayersStat.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/tests/records/RecordTestBytes.h"

namespace fox::backend::conflict {
namespace {

using platform::MessagePackSerializationException;
using platform::MessagePackSerializer;
using shared::test::Hex;
using shared::test::ToHex;

// The text has two digits per byte with a space between bytes, so a prefix of n bytes is 3n - 1
// characters long. The substr calls in this file rely on that.
template <class T>
std::string EncodeConflict(const std::shared_ptr<T>& record) {
    return ToHex(MessagePackSerializer::Serialize(record));
}

// Malformed input is reported by an exception from Deserialize, which passes straight through to
// the caller's EXPECT_THROW.
template <class T>
std::shared_ptr<T> DecodeConflict(std::string_view hex) {
    return MessagePackSerializer::Deserialize<T>(Hex(hex));
}

TEST(ConflictRecords, DocumentedExamples) {
    auto stage = std::make_shared<StageDef>();
    stage->Id = StageType::Battle;
    stage->Period = rt::TimeSpan(36'000'000'000);
    // Battle is 3, and the period is written as its tick count: 36,000,000,000 is 0x861c46800,
    // which needs the 64-bit form cf.
    EXPECT_EQ(EncodeConflict(stage), "92 03 cf 00 00 00 08 61 c4 68 00");
    auto stageBack = DecodeConflict<StageDef>("92 03 cf 00 00 00 08 61 c4 68 00");
    EXPECT_EQ(stageBack->Id, StageType::Battle);
    EXPECT_EQ(stageBack->Period.Ticks(), 36'000'000'000);
    stage->Period = rt::TimeSpan(0);
    // The tick count takes the shortest integer form, so zero is one byte, while the negative
    // period below uses the signed form d3.
    EXPECT_EQ(EncodeConflict(stage), "92 03 00");
    stage->Period = rt::TimeSpan(-36'000'000'000);
    EXPECT_EQ(EncodeConflict(stage), "92 03 d3 ff ff ff f7 9e 3b 98 00");

    auto levels = std::make_shared<DonationBonusLevels>();
    levels->Level = 1;
    levels->Team = true;
    levels->Threshold = 500;
    // The 500 is cd 01 f4, since it is too large for one byte.
    EXPECT_EQ(EncodeConflict(levels), "93 01 c3 cd 01 f4");

    auto bonus = std::make_shared<PointOfInterestBonus>();
    bonus->ClientType = "xp";
    bonus->ServerType = PointOfInterestServerLogic::CaptureInterest;
    bonus->Value = rt::Decimal::Parse("1.5");
    // The decimal travels as text, a3 31 2e 35 being "1.5", so no binary rounding can change it.
    EXPECT_EQ(EncodeConflict(bonus), "93 a2 78 70 01 a3 31 2e 35");
}

// Because a decimal is text, its trailing zeros are part of the value sent: 2.50 must not come
// back as 2.5. The second half checks which inputs the decimal and time span readers refuse.
TEST(ConflictRecords, DecimalsKeepTheirScaleAndBadTextFailsTheRead) {
    auto bonus = std::make_shared<PointOfInterestBonus>();
    bonus->Value = rt::Decimal::Parse("2.50");
    EXPECT_EQ(EncodeConflict(bonus), "93 c0 00 a4 32 2e 35 30");
    EXPECT_EQ(DecodeConflict<PointOfInterestBonus>("93 c0 00 a4 32 2e 35 30")->Value.ToString(), "2.50");
    bonus->Value = 7;
    EXPECT_EQ(EncodeConflict(bonus), "93 c0 00 a1 37");
    // The invariant culture's group separator is a comma: "1,5" is fifteen, never one and a half.
    EXPECT_EQ(DecodeConflict<PointOfInterestBonus>("93 c0 00 a3 31 2c 35")->Value.ToString(), "15");
    // In order: the text "1.x", a text of length zero, an integer where text is required, and
    // "1e-5", as exponents are not accepted.
    for (const char* bad :
         {"93 c0 00 a3 31 2e 78", "93 c0 00 a0", "93 c0 00 01", "93 c0 00 a4 31 65 2d 35"}) {
        EXPECT_THROW(DecodeConflict<PointOfInterestBonus>(bad), MessagePackSerializationException) << bad;
    }
    // A time span takes any integer form, nothing else.
    EXPECT_EQ(DecodeConflict<StageDef>("92 01 d0 ff")->Period.Ticks(), -1);
    EXPECT_THROW(DecodeConflict<StageDef>("92 01 a1 31"), MessagePackSerializationException);
    EXPECT_THROW(DecodeConflict<StageDef>("92 01 cb 3f f0 00 00 00 00 00 00"),
                 MessagePackSerializationException);
}

// Records with more than 15 elements need the header dc and a two-byte count: 0x16 is 22 elements
// and 0x14 is 20.
TEST(ConflictRecords, HeadersAndTheUnusedKeyOfAPlayer) {
    EXPECT_EQ(EncodeConflict(std::make_shared<NodeState>()).substr(0, 8), "dc 00 16");
    EXPECT_EQ(EncodeConflict(std::make_shared<GlobalConflictState>()).substr(0, 8), "dc 00 14");
    EXPECT_EQ(EncodeConflict(std::make_shared<MapState>()).substr(0, 2), "92");
    EXPECT_EQ(EncodeConflict(std::make_shared<TeamPlayersStat>()), "94 c0 c0 c0 c0");

    auto player = std::make_shared<PlayerState>();
    player->Id = "p";
    player->GeneralLevel = 2;
    // A new player has a register time above zero, so it is set to a fixed value before the bytes
    // are taken.
    player->RegisterTime = rt::DateTime(0);
    const std::string bytes = EncodeConflict(player);
    // The 29 characters are the first ten bytes: the header for ten elements and keys 0 to 7, with
    // the level 2 at key 5 and nil at key 6.
    EXPECT_EQ(bytes.substr(0, 29), "9a a1 70 c0 c0 00 00 02 c0 90");
    // Whatever stands at key 6 is skipped.
    auto back = DecodeConflict<PlayerState>("98 a1 70 c0 c0 00 00 02 92 01 02 90");
    // Key 6 held the array 92 01 02, which has to be passed over as a whole; skipping just its
    // header would shift the keys after it.
    EXPECT_EQ(back->Id, "p");
    EXPECT_EQ(back->GeneralLevel, 2);
    EXPECT_TRUE(back->Name.IsNull());
}

// The two numbers fill keys 0 and 1. The rest become zero or null, even where a new record starts
// with 100 prize places or an empty team list, so a reader cannot rely on the constructor's
// defaults.
TEST(ConflictRecords, AShortArrayGivesZerosNotTheConstructorsDefaults) {
    auto state = DecodeConflict<GlobalConflictState>("92 07 08");
    EXPECT_EQ(state->PrizePlaces, 7);
    EXPECT_EQ(state->PrizesCount, 8);
    EXPECT_TRUE(state->Id.IsNull());
    EXPECT_TRUE(state->Teams.IsNull());
    EXPECT_TRUE(state->Quests.IsNull());
    EXPECT_EQ(state->Map, nullptr);
    EXPECT_EQ(DecodeConflict<GlobalConflictState>("90")->PrizePlaces, 0);
    EXPECT_EQ(DecodeConflict<PlayerState>("91 a1 70")->RegisterTime.Ticks(), 0);
    // A new record has its defaults.
    GlobalConflictState fresh;
    EXPECT_EQ(fresh.PrizePlaces, 100);
    EXPECT_EQ(fresh.PrizesCount, 5);
    EXPECT_TRUE(fresh.Teams.HasValue() && fresh.Teams->empty());
    // Not every list starts out empty: Stages is null in a new state while Teams is not.
    EXPECT_TRUE(fresh.Stages.IsNull());
    EXPECT_GT(PlayerState().RegisterTime.Ticks(), 0);
}

// Fills nested records, lists, a dictionary, a float, an enum and times, then relies on equal
// bytes after a rewrite. The two checks at the end look at values deep in the copy.
TEST(ConflictRecords, AFullConflictMakesTheTrip) {
    auto state = std::make_shared<GlobalConflictState>();
    state->Id = "c1";
    state->Teams = std::vector<rt::Nullable<std::string>>{"red", "blue"};
    state->AssignType = TeamAssignType::BasicAuto;
    state->Map = std::make_shared<MapState>();
    state->Map->TextureId = "map";
    auto node = std::make_shared<NodeState>();
    node->Id = 3;
    // This fraction is exact in binary, so no rounding is involved.
    node->PositionX = -0.5f;
    node->LinkedNodes = std::vector<std::int32_t>{1, 2};
    node->NodeStatus = NodeStatus::Captured;
    // The dictionary is created first because the next line indexes into it.
    node->TeamPoints = rt::Dictionary<std::string, std::int32_t>{};
    (*node->TeamPoints)["red"] = 40;
    node->Owner = "red";
    state->Map->Nodes->push_back(node);
    auto poi = std::make_shared<PointOfInterest>();
    poi->Id = "tower";
    poi->BonusTime = rt::TimeSpan::FromSeconds(3600);
    poi->NextDeploy = rt::DateTime(638'000'000'000'000'000);
    poi->Bonuses =
        std::vector<std::shared_ptr<PointOfInterestBonus>>{std::make_shared<PointOfInterestBonus>()};
    state->PointsOfInterest->push_back(poi);
    state->StartTime = rt::DateTime(637'000'000'000'000'000);
    const auto bytes = MessagePackSerializer::Serialize(state);
    auto back = MessagePackSerializer::Deserialize<GlobalConflictState>(bytes);
    EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
    EXPECT_EQ((*back->Map->Nodes)[0]->TeamPoints->at("red"), 40);
    EXPECT_EQ((*back->PointsOfInterest)[0]->NextDeploy, poi->NextDeploy);
}

}  // namespace
}  // namespace fox::backend::conflict
