/*
 * Checks how whole records travel: as an array in which a field's key is its position, with nil in
 * unused positions. Most tests compare Encode's hex text with fixed bytes, then feed the same or
 * deliberately altered bytes to Deserialize to pin what is accepted, dropped or refused. Other
 * tests cover the value types and containers inside records, such as time spans, decimals, GUIDs,
 * dates, maps and nested lists. The record types come from TestRecords.h, so changing a key there
 * changes the bytes expected here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/codec/FormatterNotRegisteredException.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/tests/codec/Hex.h"
#include "platform/tests/codec/TestRecords.h"

namespace fox::platform::test {
namespace {

// 92 announces two positions, followed by the text "red" and 200 as cc c8. A null pointer is a
// bare nil instead of an array, and it reads back as a null pointer; a record without keys is
// still an array, of length zero.
TEST(RecordCodec, ClassRecordIsAnArrayOfItsKeys) {
    auto points = std::make_shared<ConflictResultPoints>();
    points->Team = "red";
    points->Points = 200;
    EXPECT_EQ(Encode(points), "92 a3 72 65 64 cc c8");
    auto back = MessagePackSerializer::Deserialize<ConflictResultPoints>(Hex("92 a3 72 65 64 cc c8"));
    // Stops here on null, since the following lines dereference the result.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Team, "red");
    EXPECT_EQ(back->Points, 200);

    EXPECT_EQ(Encode(std::shared_ptr<ConflictResultPoints>()), "c0");
    EXPECT_EQ(MessagePackSerializer::Deserialize<ConflictResultPoints>(Hex("c0")), nullptr);
    EXPECT_EQ(Encode(Empty()), "90");
}

// The array is as long as the highest key plus one: FacebookId has key 2 and PlayerId key 6, hence
// 97 for seven positions. In the first encoding PlayerId is null, so its nil looks the same as a
// gap.
TEST(RecordCodec, GapsAreNilAndKeysKeepTheirPositions) {
    Gaps g;
    g.FacebookId = "abc";
    EXPECT_EQ(Encode(g), "97 c0 c0 a3 61 62 63 c0 c0 c0 c0");
    g.PlayerId = rt::Bytes{1, 2};
    auto back = MessagePackSerializer::Deserialize<Gaps>(MessagePackSerializer::Serialize(g));
    EXPECT_EQ(back->FacebookId, "abc");
    EXPECT_EQ(back->PlayerId, (rt::Bytes{1, 2}));
    // Whatever stands in a gap is skipped, nested values included.
    back = MessagePackSerializer::Deserialize<Gaps>(
        Hex("97 81 a1 78 92 01 02 c3 a1 79 d6 ff 00 00 00 01 cb 00 00 00 00 00 00 00 00 c0 c4 01 09"));
    // The gaps held a map with a nested array, a boolean, a timestamp, a float64 and a nil. A skip
    // that missed the end of one of them would shift the later positions, and "y" and 9 would not
    // be found at keys 2 and 6.
    EXPECT_EQ(back->FacebookId, "y");
    EXPECT_EQ(back->PlayerId, (rt::Bytes{9}));
}

TEST(RecordCodec, ShorterArraysZeroTheMissingKeysAndLongerOnesAreSkipped) {
    // From an array of 5: the first three are taken, the rest skipped and consumed.
    auto bytes = Hex("95 07 a1 62 91 01 92 01 02 a1 7a");
    size_t read = 0;
    auto full = MessagePackSerializer::Deserialize<ThreeKeys>(bytes, read);
    // The two surplus elements count as read. Otherwise a record inside a list would leave the
    // reader at 92, and its neighbour would be decoded from there.
    EXPECT_EQ(read, bytes.size());
    EXPECT_EQ(full->A, 7);
    EXPECT_EQ(full->B, "b");
    EXPECT_EQ(full->C, (std::vector<std::int32_t>{1}));

    // From an array of 1: the constructor's values of keys 1 and 2 are replaced by null; a field without
    // a key keeps the constructor's value.
    auto one = MessagePackSerializer::Deserialize<ThreeKeys>(Hex("91 07"));
    EXPECT_EQ(one->A, 7);
    EXPECT_TRUE(one->B.IsNull());
    EXPECT_TRUE(one->C.IsNull());
    EXPECT_EQ(one->NotKeyed, 42);
    auto none = MessagePackSerializer::Deserialize<ThreeKeys>(Hex("90"));
    // The constructor sets A to 5, as the encoding of a fresh ThreeKeys in the next test shows (93
    // 05), so 0 proves that a missing key resets a number too.
    EXPECT_EQ(none->A, 0);

    // A record without keys reads from an array of any length.
    EXPECT_NE(MessagePackSerializer::Deserialize<Empty>(Hex("93 01 91 c0 a1 61")), nullptr);
}

// Null is c0 for each of these kinds, while empty text is a0, empty binary c4 00 and an empty list
// 90. The distinction has to survive both writing and reading.
TEST(RecordCodec, NullIsDistinctFromEmpty) {
    Gaps g;
    g.FacebookId = "";
    g.PlayerId = rt::Bytes{};
    EXPECT_EQ(Encode(g), "97 c0 c0 a0 c0 c0 c0 c4 00");
    auto back = MessagePackSerializer::Deserialize<Gaps>(MessagePackSerializer::Serialize(g));
    EXPECT_FALSE(back->FacebookId.IsNull());
    EXPECT_FALSE(back->PlayerId.IsNull());
    ThreeKeys t;
    t.C = nullptr;
    // 05 and the 11-byte text "constructed" are the constructor's values; only C was changed.
    EXPECT_EQ(Encode(t), "93 05 ab 63 6f 6e 73 74 72 75 63 74 65 64 c0");
    t.C = std::vector<std::int32_t>{};
    // The last two characters are the last byte, which belongs to C because it has the highest
    // key.
    EXPECT_EQ(Encode(t).substr(Encode(t).size() - 2), "90");
}

// A struct is held by value and has no null state to map nil onto. Its whole-number floats stay
// float32: 1 is ca 3f 80 00 00, not 01.
TEST(RecordCodec, StructRecordsAreNeverNil) {
    EXPECT_EQ(Encode(Vector2{.x = 1, .y = 0}), "92 ca 3f 80 00 00 ca 00 00 00 00");
    try {
        MessagePackSerializer::Deserialize<Vector2>(Hex("c0"));
        FAIL();
    } catch (const MessagePackSerializationException& e) {
        // The full message is compared, so a change of wording fails this test.
        EXPECT_STREQ(e.what(), "typecode is null, struct not supported");
    }
    // Nested too: the whole read fails.
    EXPECT_THROW(MessagePackSerializer::Deserialize<std::vector<Vector2>>(Hex("92 92 00 00 c0")),
                 MessagePackSerializationException);
    // std::optional supplies the missing null state, so the same nil is accepted here.
    EXPECT_EQ(MessagePackSerializer::Deserialize<std::optional<Vector2>>(Hex("c0")), std::nullopt);
}

// Both fields are written normally, but a read leaves them at their defaults. Serializing and
// reading back is therefore no way to copy such a record.
TEST(RecordCodec, ReadOnlyMembersAreCheckedAndDropped) {
    HeatSample sample;
    sample.Position = std::vector<float>{1.5f, 0, -2};
    sample.Team = 1;
    EXPECT_EQ(Encode(sample), "92 93 ca 3f c0 00 00 ca 00 00 00 00 ca c0 00 00 00 01");
    auto back = MessagePackSerializer::Deserialize<HeatSample>(MessagePackSerializer::Serialize(sample));
    EXPECT_TRUE(back->Position.IsNull());
    EXPECT_EQ(back->Team, 0);
    // Still decoded: a value that does not fit fails.
    EXPECT_THROW(MessagePackSerializer::Deserialize<HeatSample>(Hex("92 90 cd 01 00")),
                 MessagePackSerializationException);
}

TEST(RecordCodec, DocumentedExamplesOfTimeSpansDecimalsAndEnums) {
    StageDef stage;
    stage.Id = 3;
    stage.Period = rt::TimeSpan(36'000'000'000);
    // A time span travels as its tick count in the shortest integer form. One tick is 100 ns, so
    // 36,000,000,000 ticks are one hour; that exceeds 32 bits and takes cf, whereas 0 and -1 below
    // fit in one byte.
    EXPECT_EQ(Encode(stage), "92 03 cf 00 00 00 08 61 c4 68 00");
    EXPECT_EQ(
        MessagePackSerializer::Deserialize<StageDef>(Hex("92 03 cf 00 00 00 08 61 c4 68 00"))->Period.Ticks(),
        36'000'000'000);
    stage.Period = rt::TimeSpan(0);
    EXPECT_EQ(Encode(stage), "92 03 00");
    stage.Period = rt::TimeSpan(-1);
    EXPECT_EQ(Encode(stage), "92 03 ff");

    DonationBonusLevels levels;
    levels.Level = 1;
    // Team is a boolean in this record, so it is written as c3 and not as text or a number.
    levels.Team = true;
    levels.Threshold = 500;
    EXPECT_EQ(Encode(levels), "93 01 c3 cd 01 f4");

    PointOfInterestBonus bonus;
    bonus.ClientType = "xp";
    bonus.ServerType = 1;
    // Decimals are written as text: a3 31 2e 35 is "1.5". This keeps the number of decimals, so
    // 2.50 below does not come back as 2.5.
    bonus.Value = rt::Decimal::Parse("1.5");
    EXPECT_EQ(Encode(bonus), "93 a2 78 70 01 a3 31 2e 35");
    bonus.Value = rt::Decimal::Parse("2.50");
    auto back =
        MessagePackSerializer::Deserialize<PointOfInterestBonus>(MessagePackSerializer::Serialize(bonus));
    EXPECT_EQ(back->Value.ToString(), "2.50");
    bonus.Value = rt::Decimal::Parse("7");
    EXPECT_EQ(Encode(bonus).substr(Encode(bonus).size() - 5), "a1 37");
    // The invariant parse takes group separators, as the back-end's does; other text fails the read.
    EXPECT_EQ(MessagePackSerializer::Deserialize<PointOfInterestBonus>(Hex("93 c0 00 a3 31 2c 35"))
                  ->Value.ToString(),
              "15");
    // The text is "1.5x": a valid number at the start does not rescue trailing characters.
    EXPECT_THROW(MessagePackSerializer::Deserialize<PointOfInterestBonus>(Hex("93 c0 00 a4 31 2e 35 78")),
                 MessagePackSerializationException);

    // Enumerations: their underlying integer, unnamed values kept.
    EXPECT_EQ(Encode(NodeStatus::Captured), "03");
    EXPECT_EQ(Encode(PointType::Assist), "cc c8");
    // The range check follows the underlying type, not the list of names. 256 fits that of
    // NodeStatus and is kept although no name is needed for it; the same bytes are refused for
    // PointType.
    EXPECT_EQ(static_cast<int>(MessagePackSerializer::Deserialize<NodeStatus>(Hex("cd 01 00"))), 256);
    EXPECT_THROW(MessagePackSerializer::Deserialize<PointType>(Hex("cd 01 00")),
                 MessagePackSerializationException);
}

// The text form has 36 characters, more than the 31 a one-byte header can count, so d9 24 precedes
// it and the total is 2 + 36 = 38.
TEST(RecordCodec, GuidIsAlways38Bytes) {
    EXPECT_EQ(Encode(rt::Guid{}),
              "d9 24 30 30 30 30 30 30 30 30 2d 30 30 30 30 2d 30 30 30 30 2d 30 30 30 30 2d 30 30 30 30 30 "
              "30 30 30 30 "
              "30 30 30");
    rt::Guid g;
    // Gives the bytes 00, 11, 22 up to ff (15 * 17 = 255), so each byte's place in the text is
    // visible. The first three groups print their bytes in reverse, 33221100-5544-7766; the last
    // two keep storage order.
    for (int i = 0; i < 16; ++i) g.bytes[i] = static_cast<std::uint8_t>(i * 17);
    auto bytes = MessagePackSerializer::Serialize(g);
    ASSERT_EQ(bytes.size(), 38u);
    EXPECT_EQ(std::string(bytes.begin() + 2, bytes.end()), "33221100-5544-7766-8899-aabbccddeeff");
    EXPECT_EQ(MessagePackSerializer::Deserialize<rt::Guid>(bytes), g);
    // The bare 32 digits and upper case read too; anything else fails.
    auto n = MessagePackSerializer::Serialize(rt::Nullable<std::string>("33221100554477668899AABBCCDDEEFF"));
    EXPECT_EQ(MessagePackSerializer::Deserialize<rt::Guid>(n), g);
    // Length and dashes are right and only the last digit, g, is not hexadecimal, so the digit
    // check itself has to refuse it.
    auto bad =
        MessagePackSerializer::Serialize(rt::Nullable<std::string>("33221100-5544-7766-8899-aabbccddeefg"));
    EXPECT_THROW(MessagePackSerializer::Deserialize<rt::Guid>(bad), MessagePackSerializationException);
    EXPECT_THROW(MessagePackSerializer::Deserialize<rt::Guid>(Hex("c0")), MessagePackSerializationException);
}

TEST(RecordCodec, DateTimeUsesTheTimestampExtensionInUtc) {
    constexpr std::int64_t kEpoch = 621'355'968'000'000'000;  // 1970-01-01 in ticks
    struct Case {
        std::int64_t ticks;
        const char* bytes;
    };
    // Whole seconds from 0 to 4294967295 since 1970 take the 4-byte form d6. A fraction or a
    // larger count takes the 8-byte form d7, with nanoseconds in the upper 30 bits and seconds in
    // the lower 34: 500 shifted by 34 gives 00 00 07 d0 in the upper half. Times before 1970 need
    // the 12-byte form, whose seconds are signed, so one second earlier is all ff.
    const Case cases[] = {
        {kEpoch, "d6 ff 00 00 00 00"},
        {kEpoch + 10'000'000LL * 1'700'000'000, "d6 ff 65 53 f1 00"},
        {kEpoch + 10'000'000LL * 4'294'967'295LL, "d6 ff ff ff ff ff"},  // the last second of timestamp 32
        {kEpoch + 10'000'000LL * 4'294'967'296LL, "d7 ff 00 00 00 01 00 00 00 00"},
        {kEpoch + 5, "d7 ff 00 00 07 d0 00 00 00 00"},  // 500 ns
        {kEpoch - 10'000'000, "c7 0c ff 00 00 00 00 ff ff ff ff ff ff ff ff"},
        {0, "c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 09 00"},  // 0001-01-01
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encode(rt::DateTime(c.ticks, rt::DateTimeKind::Utc)), c.bytes) << c.ticks;
        rt::DateTime back = MessagePackSerializer::Deserialize<rt::DateTime>(Hex(c.bytes));
        EXPECT_EQ(back.Ticks(), c.ticks);
        EXPECT_EQ(back.Kind(), rt::DateTimeKind::Utc);
    }
    // Outside the calendar, or not a timestamp: the read fails.
    EXPECT_THROW(
        MessagePackSerializer::Deserialize<rt::DateTime>(Hex("c7 0c ff 00 00 00 00 7f ff ff ff ff ff ff ff")),
        MessagePackSerializationException);
    // The length is valid, but extension type 01 is not the timestamp type ff.
    EXPECT_THROW(MessagePackSerializer::Deserialize<rt::DateTime>(Hex("d6 01 00 00 00 00")),
                 MessagePackSerializationException);
    // The type is right, but a timestamp has 4, 8 or 12 bytes, not 2.
    EXPECT_THROW(MessagePackSerializer::Deserialize<rt::DateTime>(Hex("d5 ff 00 00")),
                 MessagePackSerializationException);
}

// Fields get values that differ from their defaults, so one lost on the way shows up when the
// result is encoded again. A new field in Everything should get such a value here too.
TEST(RecordCodec, EveryKindOfFieldSurvivesARoundTrip) {
    Everything e;
    e.Flag = true;
    e.I8 = -100;
    e.I16 = -30000;
    e.I32 = -2'000'000'000;
    e.I64 = -9'000'000'000'000'000'000;
    e.U8 = 250;
    e.U16 = 65000;
    e.U32 = 4'000'000'000u;
    e.U64 = 18'000'000'000'000'000'000u;
    e.F = 3.25f;
    e.D = -1e300;
    e.Status = NodeStatus::Captured;
    e.Point = PointType::Assist;
    e.Text = "text";
    e.PlainText = "plain";
    e.Data = rt::Bytes{0, 255};
    e.SmallInts = {1, 2, 250};
    e.MaybeInt = -7;
    e.MaybeVector = Vector2{.x = 1, .y = 2};
    e.Position = Vector2{.x = -1, .y = 0.5f};
    e.Nested = std::make_shared<ConflictResultPoints>();
    e.Nested->Team = "blue";
    // A null element must keep its place in the list and not be dropped. The second element is the
    // same object as Nested, and its content is written at both places.
    e.NestedList = std::vector<std::shared_ptr<ConflictResultPoints>>{nullptr, e.Nested};
    e.Names = {"a", "b"};
    // Scores starts out null; Emplace creates the map that the next line reaches through the
    // arrow. "z" goes in before "a" so that insertion order can be told from sorted order, as 9
    // before 1 does in Ordered.
    e.Scores.Emplace().Set("z", 1);
    e.Scores->Set("a", 2);
    e.Ordered.emplace(9, "nine");
    e.Ordered.emplace(1, "one");
    e.Sorted = {{"b", 2}, {"a", 1}};
    e.Hashed = {{1, true}};
    e.Set = {3, 1, 2};
    e.Id.bytes[0] = 0xab;
    // The odd last tick gives a fraction of a second, 100 ns, which a codec keeping whole seconds
    // would lose.
    e.When = rt::DateTime(637'000'000'000'000'001, rt::DateTimeKind::Utc);
    e.Span = rt::TimeSpan(-5);
    e.Amount = rt::Decimal::Parse("-12.340");
    e.Grid = {{1}, {}, {2, 3}};
    e.Bits = {true, false, true};

    auto bytes = MessagePackSerializer::Serialize(e);
    EXPECT_EQ(bytes[0], 0xdc);  // 34 keys: the array16 header
    // The count is big-endian in bytes 1 and 2, so 34 stands in the low byte. Adding a key to
    // Everything changes this number.
    EXPECT_EQ(bytes[2], 34);
    auto back = MessagePackSerializer::Deserialize<Everything>(bytes);
    // Comparing encodings covers the fields that have no check of their own below. The direct
    // checks are still needed, because a mistake made alike in reading and writing could cancel
    // out here.
    EXPECT_EQ(MessagePackSerializer::Serialize(*back), bytes);
    EXPECT_EQ(back->I64, e.I64);
    EXPECT_EQ(back->U64, e.U64);
    EXPECT_EQ(back->Text, "text");
    EXPECT_EQ(back->MaybeVector, e.MaybeVector);
    ASSERT_EQ(back->NestedList->size(), 2u);
    EXPECT_EQ((*back->NestedList)[0], nullptr);
    EXPECT_EQ((*back->NestedList)[1]->Team, "blue");
    // Maps keep their enumeration order: insertion order for the ordered kinds, sorted for std::map.
    std::string ordered;
    for (const auto& [k, v] : back->Ordered) ordered += v + " ";
    EXPECT_EQ(ordered, "nine one ");
    std::string scores;
    for (const auto& entry : *back->Scores) scores += entry.first;
    EXPECT_EQ(scores, "za");
    EXPECT_EQ(back->Amount.ToString(), "-12.340");
    EXPECT_EQ(back->Bits, e.Bits);
    EXPECT_EQ(back->When.Ticks(), e.When.Ticks());
}

// A repeated map key would force a choice between two values, so the read fails; a repeated set
// element loses nothing, and 01 02 01 simply gives two elements.
TEST(RecordCodec, MapsRejectRepeatedKeysAndSetsDropThem) {
    using Map = std::map<std::string, std::int32_t>;
    EXPECT_EQ(MessagePackSerializer::Deserialize<Map>(Hex("82 a1 61 01 a1 62 02")).size(), 2u);
    try {
        MessagePackSerializer::Deserialize<Map>(Hex("82 a1 61 01 a1 61 02"));
        FAIL();
    } catch (const MessagePackSerializationException& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added.");
    }
    EXPECT_THROW((MessagePackSerializer::Deserialize<rt::Dictionary<std::int32_t, std::int32_t>>(
                     Hex("82 01 01 01 02"))),
                 MessagePackSerializationException);
    // A dictionary reads back in its enumeration order (a reused slot included) and writes the same bytes.
    rt::Dictionary<std::string, std::int32_t> counters;
    // The letters repeat after 26 entries, but the number at the end keeps the 40 keys distinct.
    for (int i = 0; i < 40; ++i)
        counters.Add(std::string(20, static_cast<char>('a' + i % 26)) + std::to_string(i), i);
    // Removing the first entry frees its slot and "new" takes it over, so the newest key is
    // enumerated first. A reader or writer that assumed insertion order would put it last and
    // change the bytes.
    counters.Remove(counters.begin()->first);
    counters.Add("new", -1);
    const auto counted = MessagePackSerializer::Serialize(counters);
    const auto back = MessagePackSerializer::Deserialize<rt::Dictionary<std::string, std::int32_t>>(counted);
    EXPECT_EQ(back, counters);
    EXPECT_EQ(MessagePackSerializer::Serialize(back), counted);
    EXPECT_EQ(back.begin()->first, "new");
    EXPECT_THROW(
        (MessagePackSerializer::Deserialize<rt::Dictionary<std::string, std::int32_t>>(
            Hex("82 b1 6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b 01 b1 6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b 02"))),
        MessagePackSerializationException);
    EXPECT_EQ(MessagePackSerializer::Deserialize<std::set<std::int32_t>>(Hex("93 01 02 01")).size(), 2u);
    // Non-nullable keys and elements refuse nil.
    EXPECT_THROW(MessagePackSerializer::Deserialize<Map>(Hex("81 c0 01")), MessagePackSerializationException);
}

// Sorted maps read from keys in any order (a peer's map may be in insertion order), texts of every
// length read right, and so does storage that held values before.
TEST(RecordCodec, MapsAndTextsReadWhateverTheOrderLengthOrStorage) {
    // At 40 characters this text needs a two-byte header, while "a", "b" and the empty text have
    // one-byte headers, so both forms occur as key and as value.
    const std::string long_text(40, 'k');
    rt::OrderedMap<std::string, std::string> words;
    words.emplace("b", long_text);
    words.emplace(long_text, "x");
    words.emplace("a", "");
    const std::map<std::string, std::string> sorted(words.begin(), words.end());
    const auto bytes = MessagePackSerializer::Serialize(words);
    EXPECT_EQ((MessagePackSerializer::Deserialize<std::map<std::string, std::string>>(bytes)), sorted);

    rt::OrderedMap<std::int32_t, std::string> numbers;
    // The keys arrive in strictly descending order, so each new entry belongs before the ones
    // already read.
    for (std::int32_t k : {30, 20, 10}) numbers.emplace(k, std::to_string(k) + long_text);
    const auto back = MessagePackSerializer::Deserialize<std::map<std::int32_t, std::string>>(
        MessagePackSerializer::Serialize(numbers));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back.begin()->first, 10);
    EXPECT_EQ(back.at(30), "30" + long_text);

    // "old" does not occur in the bytes, so the read has to replace the content and not merge into
    // it.
    std::map<std::string, std::string> reused{{"old", long_text}};
    MessagePackReader reader(bytes);
    // Deserialize returns a new value, so the formatter is called directly to read into storage
    // that is already filled.
    Formatter<decltype(reused)>::Read(reader, reused);
    EXPECT_EQ(reused, sorted);
    const auto a = Hex("a1 61");
    // One previous text is longer than the other, but both exceed the one character read.
    // Overwriting without shortening would turn "short" into "ahort".
    for (const std::string& before : {long_text, std::string("short")}) {
        std::string text = before;
        MessagePackReader texts(a);
        Formatter<std::string>::Read(texts, text);
        EXPECT_EQ(text, "a");
    }
}

// Long lists nested in lists of their own kind read whole, and a decode that fails half-way through
// one leaves nothing behind for the next.
TEST(RecordCodec, LongListsNestedInTheirOwnKindAndAfterAFailure) {
    auto tree = std::make_shared<ComplexData>();
    auto& outer = tree->Datas.Emplace();
    for (int i = 0; i < 80; ++i) {
        auto inner = std::make_shared<ComplexData>();
        auto& leaves = inner->Datas.Emplace();
        for (int j = 0; j < 70; ++j) {
            auto leaf = std::make_shared<HealthData>();
            // j stays below 100, so each leaf has its own number, and a leaf that ended up in the
            // wrong list would be noticed. The last one is 79 * 100 + 69 = 7969, which a float
            // holds exactly.
            leaf->Health = static_cast<float>(i * 100 + j);
            leaves.push_back(leaf);
        }
        outer.push_back(inner);
    }
    // Written through the IData pointer because the reads below ask for IData and must find out
    // from the bytes which concrete type to create.
    const auto bytes = MessagePackSerializer::Serialize(std::shared_ptr<IData>(tree));
    // Half of the bytes ends the input within the outer list, after many inner lists have been
    // completed.
    const std::vector<std::uint8_t> truncated(bytes.begin(), bytes.begin() + bytes.size() / 2);
    // In each round the failing read comes directly before the good one, so elements left over
    // from it would show in the result. The second round also fails after a successful read.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THROW(MessagePackSerializer::Deserialize<IData>(truncated), MessagePackSerializationException);
        auto back = MessagePackSerializer::Deserialize<IData>(bytes);
        EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
        const auto& list = *std::static_pointer_cast<ComplexData>(back)->Datas;
        ASSERT_EQ(list.size(), 80u);
        const auto last = std::static_pointer_cast<ComplexData>(list[79]);
        ASSERT_EQ(last->Datas->size(), 70u);
        EXPECT_EQ(std::static_pointer_cast<HealthData>((*last->Datas)[69])->Health, 7969.0f);
    }
}

// Base and derived keys share one flat array, 93 for three positions, and the base is not nested
// as a record of its own. A derived record therefore cannot reuse a key of its base.
TEST(RecordCodec, DerivedRecordsCarryTheirBasesKeys) {
    auto d = std::make_shared<DerivedSignal>();
    d->UnitId = 4;
    d->Name = "n";
    d->Amount = -1;
    EXPECT_EQ(Encode(d), "93 04 a1 6e ff");
    auto back = MessagePackSerializer::Deserialize<DerivedSignal>(Hex("93 04 a1 6e ff"));
    EXPECT_EQ(back->UnitId, 4);
    EXPECT_EQ(back->Amount, -1);
}

// A field of an unknown type compiles; the error appears at run time, on writing as well as on
// reading. The bytes 91 90 are a well-formed record with one field, so the type and not the input
// causes the failure.
TEST(RecordCodec, TypesNoFormatterKnowsFailAtFirstUseNamingTheType) {
    WithOpaque w;
    try {
        MessagePackSerializer::Serialize(w);
        FAIL();
    } catch (const FormatterNotRegisteredException& e) {
        EXPECT_EQ(e.TypeName(), "fox::platform::test::Opaque");
        EXPECT_NE(std::string(e.what()).find("fox::platform::test::Opaque is not registered"),
                  std::string::npos);
    }
    EXPECT_THROW(MessagePackSerializer::Deserialize<WithOpaque>(Hex("91 90")),
                 FormatterNotRegisteredException);
    // A class derived from a record without a table of its own is not that record.
    EXPECT_THROW(MessagePackSerializer::Serialize(std::make_shared<UndeclaredSignal>()),
                 FormatterNotRegisteredException);
}

TEST(RecordCodec, FieldListsForInspectors) {
    // The list is a compile-time constant, so its size can be checked with static_assert. It holds
    // the two declared fields and not the seven array positions: the index is the place in the
    // list, and the key has to be read from the entry, 2 for the first one.
    constexpr auto fields = codec::FieldList<Gaps>();
    static_assert(fields.size() == 2);
    EXPECT_EQ(fields[0].key, 2);
    EXPECT_STREQ(fields[1].name, "PlayerId");
    EXPECT_TRUE(codec::FieldList<HeatSample>()[0].read_only);
}

}  // namespace
}  // namespace fox::platform::test
