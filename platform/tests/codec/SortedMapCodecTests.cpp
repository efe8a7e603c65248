#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/codec/JsonDump.h"
#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/formatters/SortedMapFormatter.h"
#include "platform/tests/codec/Hex.h"
#include "runtime/Nullable.h"
#include "runtime/SortedMap.h"

namespace fox::platform::test {
namespace {

// What a decode gave: the bytes written back, or the error.
template <class M>
std::string Outcome(const std::vector<std::uint8_t>& bytes) {
    try {
        return ToHex(MessagePackSerializer::Serialize(MessagePackSerializer::Deserialize<M>(bytes)));
    } catch (const MessagePackSerializationException& e) {
        return std::string("error: ") + e.what();
    }
}

// Whatever the input, the sorted map ends as std::map does: the same entries (so the same bytes back),
// or the same error.
TEST(SortedMapCodec, DecodesAsStdMapWhateverTheInput) {
    const char* cases[] = {
        "80",
        "81 a1 61 01",
        "83 a1 61 01 a1 62 02 a1 63 03",  // in order
        "83 a1 63 01 a1 61 02 a1 62 03",  // out of order
        "82 b1 7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a 01 b1 6161616161616161616161616161616161 02",  // long keys
        "82 a1 61 01 a1 61 02",                    // repeated, adjacent
        "83 a1 62 01 a1 61 02 a1 62 03",           // repeated, out of order
        "84 a1 61 01 a1 63 02 a1 62 03 a1 63 04",  // repeated after a disorder
        "82 a1 61 01 c0 02",                       // nil key
        "82 a1 61 01 a1 62",                       // truncated
        "82 a1 62 01 a1 61",                       // truncated, out of order
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        const auto bytes = Hex(c);
        EXPECT_EQ((Outcome<rt::SortedMap<std::string, std::int32_t>>(bytes)),
                  (Outcome<std::map<std::string, std::int32_t>>(bytes)));
    }
    const char* numbered[] = {
        "83 ff 01 00 02 01 03",  // -1, 0, 1
        "83 01 01 ff 02 00 03",
        "82 05 c0 05 c0",
    };
    for (const char* c : numbered) {
        SCOPED_TRACE(c);
        const auto bytes = Hex(c);
        EXPECT_EQ((Outcome<rt::SortedMap<std::int32_t, rt::Nullable<std::string>>>(bytes)),
                  (Outcome<std::map<std::int32_t, rt::Nullable<std::string>>>(bytes)));
    }
}

// The read's order check of text keys agrees with std::string's own order.
TEST(SortedMapCodec, TextOrderIsStdStringOrder) {
    const std::string shared(23, 's');
    const std::vector<std::string> texts = {"",
                                            "a",
                                            "b",
                                            "ab",
                                            "abc",
                                            "abd",
                                            "\x7f",
                                            "\x80",
                                            "\xff",
                                            "a\xff",
                                            shared,
                                            shared + "0",
                                            shared + "1",
                                            shared + "10",
                                            shared + "\x90",
                                            std::string("a\0b", 3),
                                            std::string("a\0", 2)};
    for (const std::string& a : texts) {
        for (const std::string& b : texts) EXPECT_EQ(codec::TextBefore(a, b), a < b) << a << " / " << b;
    }
}

// Null and empty stay apart; a map held by records, written and dumped as the std::map it replaces.
TEST(SortedMapCodec, NullEmptyAndFilledAsStdMap) {
    using Slots = rt::SortedMap<std::int32_t, std::string>;
    using Ours = rt::Nullable<Slots>;
    EXPECT_EQ(ToHex(MessagePackSerializer::Serialize(Ours())), "c0");
    EXPECT_EQ(ToHex(MessagePackSerializer::Serialize(Ours(Slots()))), "80");
    EXPECT_TRUE(MessagePackSerializer::Deserialize<Ours>(Hex("c0")).IsNull());
    const Ours empty = MessagePackSerializer::Deserialize<Ours>(Hex("80"));
    ASSERT_TRUE(empty.HasValue());
    EXPECT_TRUE(empty->empty());

    std::map<std::string, std::vector<std::int64_t>> theirs;
    rt::SortedMap<std::string, std::vector<std::int64_t>> ours;
    for (int i = 40; i > 0; i -= 3) {
        const std::string key = std::string(static_cast<size_t>(i % 20), 'x') + std::to_string(i);
        theirs[key] = {i, -i, 1LL << i};
        ours[key] = {i, -i, 1LL << i};
    }
    const auto bytes = MessagePackSerializer::Serialize(theirs);
    EXPECT_EQ(MessagePackSerializer::Serialize(ours), bytes);
    EXPECT_EQ(ToJsonString(ours), ToJsonString(theirs));
    EXPECT_EQ(
        (MessagePackSerializer::Deserialize<rt::SortedMap<std::string, std::vector<std::int64_t>>>(bytes)),
        ours);

    // Storage that held entries is read over whole, and a failed read leaves it empty, never unsorted.
    rt::SortedMap<std::string, std::int32_t> reused{{"old", 1}, {"z", 2}};
    const auto unordered = Hex("82 a1 62 01 a1 61 02");
    MessagePackReader reader(unordered);
    Formatter<decltype(reused)>::Read(reader, reused);
    EXPECT_EQ(reused, (rt::SortedMap<std::string, std::int32_t>{{"a", 2}, {"b", 1}}));
    const auto cut = Hex("83 a1 62 01 a1 61 02 a1 63");
    MessagePackReader failing(cut);
    EXPECT_THROW(Formatter<decltype(reused)>::Read(failing, reused), MessagePackSerializationException);
    EXPECT_TRUE(reused.empty());
}

}  // namespace
}  // namespace fox::platform::test
