/*
 * Checks an identifier that is stored as a 32-bit number and shown as six base-36 digits with a
 * hyphen in the middle. The tests cover printing, parsing and its error texts, the static mode
 * that changes the text form, and the wire form, which is the plain number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "runtime/FormatException.h"
#include "shared-logic/records/MadId.h"
#include "shared-logic/tests/records/RecordTestBytes.h"

namespace fox::S {
namespace {

using shared::test::Hex;

TEST(MadIdTest, PrintsSixBase36Digits) {
    // Digits run from 0 to 9, then A to Z: 35 is Z and 36 carries to 10. Six digits reach 36^6 - 1
    // = 2176782335.
    const std::vector<std::pair<std::uint32_t, std::string>> cases{
        {0, "000-000"}, {35, "000-00Z"}, {36, "000-010"}, {2176782335u, "ZZZ-ZZZ"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(MadId(number).ToString(), text) << number;
    // One past the largest value still fits in 32 bits, so the type does not stop it; an exception
    // has to.
    EXPECT_THROW((void)MadId(2176782336u).ToString(), std::out_of_range);
}

TEST(MadIdTest, ParsesAnyCaseWithOrWithoutTheHyphen) {
    for (const char* text : {"zzz-zzz", "ZZZZZZ", "Zzz-ZZz"}) {
        MadId id(text);
        EXPECT_EQ(static_cast<std::uint32_t>(id), MadId::kMaxValue) << text;
        EXPECT_EQ(id.ToString(), "ZZZ-ZZZ") << text;
    }
    // Leading zeros are kept, so the text has a fixed width.
    EXPECT_EQ(MadId("0A3-ZK9").ToString(), "0A3-ZK9");
    EXPECT_TRUE(MadId(MadId::kMaxValue) == MadId("ZZZZZZ"));
    EXPECT_EQ(MadId(5).GetHashCode(), 5);
}

TEST(MadIdTest, RefusesBadTexts) {
    struct Case {
        const char* text;
        std::string message;
    };
    // Seven or three characters fail on format. "AB-CDE" has six, so its hyphen is taken as a
    // digit and refused at index 2. With two bad symbols, the message names the later one, at 3,
    // and quotes the text in upper case.
    const std::vector<Case> cases{
        {"ABCDEFG", "Unsupported format"},
        {"ABC", "Unsupported format"},
        {"AB-CDE", "Unsupported symbol at 2 in : 'AB-CDE'"},
        {"A?CDEF", "Unsupported symbol at 1 in : 'A?CDEF'"},
        {"a?c!ef", "Unsupported symbol at 3 in : 'A?C!EF'"},
    };
    for (const Case& c : cases) {
        try {
            MadId id(c.text);
            // Reached only if the constructor accepted the bad text.
            ADD_FAILURE() << c.text;
        } catch (const rt::FormatException& e) {
            EXPECT_EQ(e.what(), c.message) << c.text;
        }
        // Starting from 7 shows that a failed TryParse resets its output to Zero instead of
        // leaving it alone.
        MadId id(7);
        EXPECT_FALSE(MadId::TryParse(c.text, id));
        EXPECT_TRUE(id == MadId::Zero);
    }
    MadId id(7);
    // A null text is refused with false, not an exception.
    EXPECT_FALSE(MadId::TryParse(static_cast<const char*>(nullptr), id));
}

TEST(MadIdTest, MixedModeShiftsEachPositionAndParsesBack) {
    // The mode is static and would carry over into later tests. The destructor restores Default
    // when the test ends, even if an exception leaves it early.
    struct DefaultAgain {
        ~DefaultAgain() { MadId::SetMode(MadIdMode::Default); }
    } again;
    MadId::SetMode(MadIdMode::Mixed);
    EXPECT_EQ(MadId::Mode(), MadIdMode::Mixed);
    for (std::uint32_t number : {0u, 35u, 123456789u, MadId::kMaxValue}) {
        std::string text = MadId(number).ToString();
        // Text printed in Mixed mode must be parsed in Mixed mode too. The round trip is checked,
        // not the text itself.
        EXPECT_EQ(static_cast<std::uint32_t>(MadId(text)), number) << text;
    }
    MadId::SetMode(MadIdMode::Default);
    EXPECT_EQ(MadId::Mode(), MadIdMode::Default);
}

TEST(MadIdTest, TravelsAsItsNumber) {
    EXPECT_EQ(platform::MessagePackSerializer::Serialize(MadId(300)), Hex("cd 01 2c"));
    EXPECT_EQ(platform::MessagePackSerializer::Serialize(MadId(5)), Hex("05"));
    auto back = platform::MessagePackSerializer::Deserialize<MadId>(Hex("cd 01 2c"));
    // 300 = 8 * 36 + 12, and 12 is the digit C, which gives 08C.
    EXPECT_EQ(back.ToString(), "000-08C");
    // An id is returned by value, so nil has no null pointer to map to and is refused.
    EXPECT_ANY_THROW((void)platform::MessagePackSerializer::Deserialize<MadId>(Hex("c0")));
}

}  // namespace
}  // namespace fox::S
