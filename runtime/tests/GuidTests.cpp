/*
 * Pins down how a Guid maps between its 16 stored bytes, its text forms and its order. One sample
 * value, whose bytes all differ, runs through most tests, so a swapped byte or group shows up.
 * Parsing comes in two degrees: TryParse forgives blanks and brackets around the digits, while
 * TryParseDigits takes just the bare or dashed digits.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "runtime/Guid.h"

namespace fox::rt {
namespace {

// The first three groups are stored with their lowest byte first, so 00112233 becomes 33 22 11 00,
// while the last eight bytes keep the order of the text.
constexpr std::array<uint8_t, 16> kSampleBytes = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                                  0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};

TEST(GuidTest, ByteOrderMatchesTheOriginalBothWays) {
    const Guid g = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(g.ToByteArray(), kSampleBytes);
    // Reads from the constant and not from g's own output, so each direction is checked by itself.
    const Guid back = Guid::FromByteArray(std::span<const uint8_t, 16>(kSampleBytes));
    EXPECT_EQ(back.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(back, g);
}

TEST(GuidTest, TextForms) {
    const Guid g = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(g.ToString('N'), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(g.ToString('B'), "{00112233-4455-6677-8899-aabbccddeeff}");
    EXPECT_EQ(g.ToString('p'), "(00112233-4455-6677-8899-aabbccddeeff)");
    EXPECT_THROW(g.ToString('Q'), std::invalid_argument);
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid::Empty().IsEmpty());

    for (const char* text :
         {"00112233-4455-6677-8899-AABBCCDDEEFF", "00112233445566778899aabbccddeeff",
          "{00112233-4455-6677-8899-aabbccddeeff}", "(00112233-4455-6677-8899-aabbccddeeff)",
          "  00112233-4455-6677-8899-aabbccddeeff\n"}) {
        const std::optional<Guid> parsed = Guid::TryParse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, g) << text;
    }
    // Several of these have a valid length, so a length check alone would not refuse them: the 0x
    // text has 32 characters like the bare digits, and the one with the shifted hyphen has 36.
    for (const char* text : {"", "00112233-4455-6677-8899-aabbccddeef",
                             "00112233-4455-6677-8899-aabbccddeefg", "001122334-455-6677-8899-aabbccddeeff",
                             "{00112233-4455-6677-8899-aabbccddeeff)", "00112233-4455-6677-8899_aabbccddeeff",
                             "0x112233445566778899aabbccddeeff", "00112233-4455-6677-8899-aabbccddeeff00"}) {
        EXPECT_FALSE(Guid::TryParse(text).has_value()) << text;
    }
    EXPECT_THROW(Guid::Parse("nope"), std::invalid_argument);
}

TEST(GuidTest, WireFormIsTheBareDigitsOrTheDashedForm) {
    const Guid g = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    // Room for exactly the 36 characters and no terminator, which is why the view below is given
    // its length.
    char text[36];
    g.FormatTo(text);
    EXPECT_EQ(std::string_view(text, 36), g.ToString());
    for (const char* accepted : {"00112233-4455-6677-8899-AABBCCDDEEFF", "00112233445566778899aabbccddeeff"})
        EXPECT_EQ(Guid::TryParseDigits(accepted), g) << accepted;
    // What TryParse forgives around the digits is no wire form.
    for (const char* refused :
         {"{00112233-4455-6677-8899-aabbccddeeff}", " 00112233-4455-6677-8899-aabbccddeeff",
          "00112233-4455-6677-8899-aabbccddeef", "00112233-4455-6677-8899_aabbccddeeff", ""})
        EXPECT_FALSE(Guid::TryParseDigits(refused).has_value()) << refused;
}

TEST(GuidTest, NewGuidIsRandomVersionFour) {
    const Guid a = Guid::NewGuid(), b = Guid::NewGuid();
    EXPECT_NE(a, b);
    const std::string s = a.ToString();
    // Index 14 is the first digit of the third group and holds the version. Index 19 opens the
    // fourth group, whose two top bits are 1 and 0, which leaves 8, 9, a or b.
    EXPECT_EQ(s[14], '4');
    EXPECT_NE(std::string("89ab").find(s[19]), std::string::npos);
    EXPECT_EQ(Guid::Parse(s), a);
}

TEST(GuidTest, OrderIsByGroupsNotByStoredBytes) {
    // Stored bytes of `a` start 00 00 00 01, of `b` 01 00 00 00: the original orders by the groups.
    const Guid a = Guid::Parse("01000000-0000-0000-0000-000000000000");
    const Guid b = Guid::Parse("00000001-0000-0000-0000-000000000000");
    EXPECT_GT(a, b);
    // The second group is stored reversed as well: 0001 is 01 00 and 0100 is 00 01, so a
    // comparison byte by byte would turn this result round.
    EXPECT_LT(Guid::Parse("00000000-0001-0000-0000-000000000000"),
              Guid::Parse("00000000-0100-0000-0000-000000000000"));
    EXPECT_LT(Guid::Parse("00000000-0000-0000-0000-000000000001"),
              Guid::Parse("00000000-0000-0000-0000-000000000100"));
    // The repeated a must be recognised as a duplicate, which needs equal values to have equal
    // hashes.
    std::unordered_set<Guid> set{a, b, a};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace fox::rt
