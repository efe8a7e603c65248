/*
 * Checks how a console line is split into a signal name and its parameters, which become an int
 * where the text is one and stay a string otherwise. Each test calls Parse on a literal line and
 * compares the parts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared-logic/signals/StringToConsoleSignalParser.h"

namespace fox::shared {
namespace {

// Lets a braced list stand inside EXPECT_EQ: the call's parentheses keep the preprocessor from
// splitting the macro's arguments at the commas.
std::vector<ParseValue> Values(std::initializer_list<ParseValue> values) {
    return values;
}

TEST(StringToConsoleSignalParserTest, DoubledSeparatorsGiveEmptyParameters) {
    ParseResult r = StringToConsoleSignalParser::Parse("item_count  gold 5");
    EXPECT_EQ(r.SignalName, "item_count");
    EXPECT_EQ(r.Params, Values({std::string(), std::string("gold"), 5}));
}

// The limits themselves are numbers, while 2147483648, one above the largest, stays text rather
// than wrapping or failing.
TEST(StringToConsoleSignalParserTest, IntegersWithinThirtyTwoBits) {
    struct Case {
        const char* text;
        ParseValue value;
    } cases[] = {
        {"-7", -7},
        {"+12", 12},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::string("2147483648")},
        {"9999999999", std::string("9999999999")},
        {"5x", std::string("5x")},
        {"-", std::string("-")},
        {"0x1F", std::string("0x1F")},
    };
    for (const Case& c : cases) {
        ParseResult r = StringToConsoleSignalParser::Parse(std::string("add_exp ") + c.text);
        ASSERT_EQ(r.Params.size(), 1u) << c.text;
        EXPECT_EQ(r.Params[0], c.value) << c.text;
    }
}

TEST(StringToConsoleSignalParserTest, TrimsAndSplitsAtAnyWhiteSpace) {
    // Tab, non-breaking space (U+00A0) and ideographic space (U+3000) all separate; the ends trim.
    ParseResult r = StringToConsoleSignalParser::Parse(
        " \t unlock_item\tknife\xC2\xA0"
        "3\xE3\x80\x80x \n");
    EXPECT_EQ(r.SignalName, "unlock_item");
    EXPECT_EQ(r.Params, Values({std::string("knife"), 3, std::string("x")}));

    // A multi-byte letter is not a separator.
    r = StringToConsoleSignalParser::Parse("ic caf\xC3\xA9");
    EXPECT_EQ(r.Params, Values({std::string("caf\xC3\xA9")}));
}

// Emptiness is judged before trimming: blanks alone give an empty name, but a line of no
// characters throws.
TEST(StringToConsoleSignalParserTest, BlanksOnlyGiveAnEmptyNameAndAnEmptyLineFails) {
    ParseResult r = StringToConsoleSignalParser::Parse("   ");
    EXPECT_EQ(r.SignalName, "");
    EXPECT_TRUE(r.Params.empty());

    try {
        StringToConsoleSignalParser::Parse("");
        FAIL() << "an empty line must fail";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("Empty string for parse"), std::string::npos);
    }
}

}  // namespace
}  // namespace fox::shared
