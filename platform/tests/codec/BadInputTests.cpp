/*
 * Feeds the MessagePack reader truncated, mutated, overlong and deeply nested bytes and expects a
 * MessagePackSerializationException wherever it cannot read them. FailsCleanly is the common
 * probe: it decodes as a chosen type and tells success from that one exception. The same bytes are
 * often decoded as several types, because records, collections, unions and skipped values take
 * different reading paths. Further tests bound how much memory a false length can reserve and
 * check that a cyclic object graph fails on writing.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/RecordCodec.h"
#include "platform/tests/codec/Hex.h"
#include "platform/tests/codec/TestRecords.h"
#include "runtime/SortedMap.h"

namespace fox::platform::test {
namespace {

// Fills fields of many kinds so that cuts and edits reach many formats, not just a row of nulls
// and zeros.
std::vector<std::uint8_t> RichEncoding() {
    Everything e;
    e.Text = "text";
    e.Data = rt::Bytes{1, 2, 3};
    e.MaybeVector = Vector2{.x = 1, .y = 2};
    e.NestedList =
        std::vector<std::shared_ptr<ConflictResultPoints>>{std::make_shared<ConflictResultPoints>()};
    e.Names = {"a", "bb"};
    // 300 is above 255, so the value needs a two-byte integer after its marker, giving truncation
    // a place inside a number.
    e.Scores.Emplace().Set("k", 300);
    e.Ordered.emplace(1, "x");
    e.Sorted = {{"s", -5}};
    e.Set = {1, 2};
    // One tick past a whole second is 100 ns, so the timestamp needs a form that carries
    // nanoseconds.
    e.When = rt::DateTime(637'000'000'000'000'001, rt::DateTimeKind::Utc);
    e.Amount = rt::Decimal::Parse("1.25");
    e.Grid = {{1, 2}};
    return MessagePackSerializer::Serialize(e);
}

// Returns false when decoding succeeds. Another exception type is not caught here and fails the
// calling test, so an error of the wrong kind cannot pass as a clean failure.
template <class T>
bool FailsCleanly(const std::vector<std::uint8_t>& bytes, MessagePackSerializerOptions options = {}) {
    try {
        MessagePackSerializer::Deserialize<T>(bytes, options);
        return false;
    } catch (const MessagePackSerializationException&) {
        return true;
    }
}

TEST(BadInput, EveryTruncationFails) {
    auto bytes = RichEncoding();
    // The loop stops before the full size, since the whole message is valid. It starts at the
    // empty prefix, which must fail as well.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + n);
        EXPECT_TRUE(FailsCleanly<Everything>(cut)) << "prefix of " << n << " bytes";
    }
    // An array of four: null, the pair [7, ["ak"]], null and 0. The pair is a union value, so
    // these cuts also fall between a case number and its content.
    auto holder = Hex("94 c0 92 07 91 a2 61 6b c0 00");
    for (size_t n = 0; n < holder.size(); ++n) {
        EXPECT_TRUE(FailsCleanly<SignalHolder>({holder.begin(), holder.begin() + n})) << n;
    }
}

TEST(BadInput, MutatedBytesDecodeOrFailCleanly) {
    auto bytes = RichEncoding();
    // The fixed seed repeats the same edits on each run, so a failing round can be reproduced.
    std::mt19937 random(12345);
    for (int round = 0; round < 4000; ++round) {
        auto bad = bytes;
        // Gives 1 to 4 edits; round 6, for example, makes 3. Two edits may hit the same byte.
        int edits = 1 + round % 4;
        for (int e = 0; e < edits; ++e) bad[random() % bad.size()] = static_cast<std::uint8_t>(random());
        try {
            auto value = MessagePackSerializer::Deserialize<Everything>(bad);
            // What reads must write and read back the same.
            auto again = MessagePackSerializer::Serialize(*value);
            // The second encoding is compared with the first, not with the mutated input, because
            // a mutated message may use a longer form that the writer would shorten.
            EXPECT_EQ(
                MessagePackSerializer::Serialize(*MessagePackSerializer::Deserialize<Everything>(again)),
                again);
        } catch (const MessagePackSerializationException&) {
        }
    }
}

TEST(BadInput, LengthsBeyondTheBufferFailWithoutAllocating) {
    const char* cases[] = {
        "dd ff ff ff ff 00",     // array32 of 4 billion
        "df 7f ff ff ff 00 00",  // map32
        "db ff ff ff ff 61",     // str32
        "c6 ff ff ff ff 00",     // bin32
        "c9 ff ff ff ff 01 00",  // ext32
        "dc 00 10 00",           // array16 of 16 with one element
        "93 01 02",              // fixarray of 3 with two
    };
    for (const char* c : cases) {
        auto bytes = Hex(c);
        EXPECT_TRUE(FailsCleanly<std::vector<rt::Nullable<std::string>>>(bytes)) << c;
        EXPECT_TRUE(FailsCleanly<Everything>(bytes)) << c;
        EXPECT_TRUE((FailsCleanly<std::map<std::string, rt::Bytes>>(bytes))) << c;
        EXPECT_TRUE((FailsCleanly<rt::SortedMap<std::string, rt::Bytes>>(bytes))) << c;
        EXPECT_TRUE(FailsCleanly<Empty>(bytes)) << c;  // skipping checks the same lengths
    }
    // 0xc1 is the one byte MessagePack never assigns. It must fail both when read as a value and,
    // in the next check, when skipped inside an array.
    EXPECT_TRUE(FailsCleanly<Everything>(Hex("c1")));
    EXPECT_TRUE(FailsCleanly<Empty>(Hex("91 c1")));
    EXPECT_TRUE(FailsCleanly<Everything>({}));
}

// Records the largest single allocation made through it.
template <class T>
struct TrackingAllocator {
    using value_type = T;
    // Static, so the copies a container makes of its allocator share one maximum for each element
    // type.
    static inline size_t largest = 0;
    TrackingAllocator() = default;
    template <class U>
    TrackingAllocator(const TrackingAllocator<U>&) {}
    T* allocate(size_t n) {
        largest = std::max(largest, n * sizeof(T));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, size_t n) { std::allocator<T>().deallocate(p, n); }
    friend bool operator==(const TrackingAllocator&, const TrackingAllocator&) { return true; }
};

// Only Id has a key, so an encoded element can be tiny while the object in memory holds 320 bytes
// of Values. That gap makes a reservation based on the announced count costly.
struct Wide {
    FOX_STRUCT(Wide, "Test.Wide")
    double Values[40] = {};
    std::int32_t Id = 0;
    FOX_RECORD(Wide, FOX_KEY(0, Id))
};
FOX_RECORD_CODEC(Wide)

TEST(BadInput, ReservationsStayWithinWhatTheBytesJustify) {
    // 4096 announced elements of a 330-byte struct, followed by 4096 bytes that are no struct.
    auto bytes = Hex("dd 00 00 10 00");
    // One byte for each announced element makes the count of 4096 pass a plain comparison with the
    // remaining input.
    bytes.resize(bytes.size() + 4096, 0xc1);
    using List = std::vector<Wide, TrackingAllocator<Wide>>;
    EXPECT_TRUE(FailsCleanly<List>(bytes));
    // The limit is 65,536 bytes, or 16 for each byte after the header. Reserving all 4096 elements
    // at once would take over 1.3 million.
    EXPECT_LE(TrackingAllocator<Wide>::largest, 16u * 4096);
}

// Puts depth copies of an opening byte before inner: a depth of 3 with 0x91 and a nil gives 91 91
// 91 c0, three one-element arrays around null.
std::vector<std::uint8_t> Nested(size_t depth, std::uint8_t open, std::vector<std::uint8_t> inner) {
    std::vector<std::uint8_t> bytes(depth, open);
    bytes.insert(bytes.end(), inner.begin(), inner.end());
    return bytes;
}

TEST(BadInput, DeepNestingFailsInsteadOfOverflowingTheStack) {
    // Records within records.
    EXPECT_TRUE(FailsCleanly<Chain>(Nested(5000, 0x91, {0xc0})));
    EXPECT_FALSE(FailsCleanly<Chain>(Nested(50, 0x91, {0xc0})));
    // Skipped values under an unknown key, arrays and maps alike.
    EXPECT_TRUE(FailsCleanly<Empty>(Nested(5000, 0x91, {0xc0})));
    std::vector<std::uint8_t> maps;
    // Each pair opens a map of one entry with key 0, whose value is the next map.
    for (int i = 0; i < 5000; ++i) maps.insert(maps.end(), {0x81, 0x00});
    maps.push_back(0xc0);
    EXPECT_TRUE(FailsCleanly<Empty>(Nested(1, 0x91, maps)));
    // Unions within unions.
    std::vector<std::uint8_t> unions;
    // Each turn is a pair of case 13 and a one-element array holding another one-element array, so
    // 3000 turns nest 9000 arrays.
    for (int i = 0; i < 3000; ++i) unions.insert(unions.end(), {0x92, 0x0d, 0x91, 0x91});
    unions.push_back(0xc0);
    EXPECT_TRUE(FailsCleanly<IData>(unions));
    // Collections within collections, and a depth the options choose.
    EXPECT_TRUE(FailsCleanly<std::vector<std::vector<std::int32_t>>>(Nested(3, 0x91, {0x91, 0x00})));
    MessagePackSerializerOptions shallow;
    // The limit is inclusive: 11 levels fail and 10 still read.
    shallow.MaxDepth = 10;
    EXPECT_TRUE(FailsCleanly<Chain>(Nested(11, 0x91, {0xc0}), shallow));
    EXPECT_FALSE(FailsCleanly<Chain>(Nested(10, 0x91, {0xc0}), shallow));
}

TEST(BadInput, CyclicGraphsFailToWrite) {
    auto a = std::make_shared<Chain>();
    a->Next = a;
    EXPECT_THROW(MessagePackSerializer::Serialize(a), MessagePackSerializationException);
    // Breaks the cycle, without which the object would own itself and never be freed. It also
    // shows that the same object can be written once the cycle is gone.
    a->Next.reset();
    EXPECT_EQ(ToHex(MessagePackSerializer::Serialize(a)), "91 c0");
}

}  // namespace
}  // namespace fox::platform::test
