/*
 * Checks the text that Format, FormatValue and ToInvariantString make of numbers, decimals, dates
 * and objects, and the invariant parsers that read numbers back. Most tests build a table of Case
 * rows and hand it to Check. The actual texts are computed while the table is built, so an
 * unexpected exception ends the test before a single row is compared; inputs that must throw are
 * therefore tested apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "runtime/Format.h"

namespace fox::rt {
namespace {

// Builds decimals from text, so the value is exact and the scale is kept: 1.10 stays 1.10, and
// 2.675 is a true tie, which a double literal could not be.
Decimal Dec(const char* text) {
    return Decimal::Parse(text);
}

// Owns the actual text, since Format returns a temporary, while the expected one points at a
// literal.
struct Case {
    std::string actual;
    const char* expected;
};

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FormatTest, DefaultTextsOfFloatAndDouble) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A float shows at most 7 significant digits and a double 15, so 0.1 + 0.2 prints as 0.3,
    // while R writes enough digits to read the same double back. Scientific form begins when the
    // exponent reaches that digit count or falls below -4: 1234567 stays plain and 16777216 does
    // not. Negative zero loses its sign. The double nearest 1.005 lies just below it, yet F2 gives
    // 1.01 because rounding starts from the 15-digit text.
    Check({
        {ToInvariantString(123456789.0f), "1.234568E+08"},
        {ToInvariantString(0.1f), "0.1"},
        {ToInvariantString(1.0f / 3.0f), "0.3333333"},
        {ToInvariantString(16777216.0f), "1.677722E+07"},
        {ToInvariantString(1234567.0f), "1234567"},
        {ToInvariantString(0.1 + 0.2), "0.3"},
        {ToInvariantString(1.0 / 3.0), "0.333333333333333"},
        {ToInvariantString(1e-5), "1E-05"},
        {ToInvariantString(0.0001), "0.0001"},
        {ToInvariantString(0.00015), "0.00015"},
        {ToInvariantString(1e15), "1E+15"},
        {ToInvariantString(123456789012345.0), "123456789012345"},
        {ToInvariantString(1234567890123456.0), "1.23456789012346E+15"},
        {ToInvariantString(1e20), "1E+20"},
        {ToInvariantString(-2.5), "-2.5"},
        {ToInvariantString(-0.0), "0"},
        {ToInvariantString(100.0), "100"},
        {ToInvariantString(nan), "NaN"},
        {ToInvariantString(inf), "Infinity"},
        {ToInvariantString(-inf), "-Infinity"},
        {ToInvariantString(static_cast<float>(-inf)), "-Infinity"},
        {Format("{0:R}|{1:R}|{2:R}", 0.1 + 0.2, 0.1f, 0.5), "0.30000000000000004|0.1|0.5"},
        {Format("{0:F2}|{1:0.##}|{2:0.##}", 1.005, 2.345, 0.125),
         "1.01|2.35|0.13"},  // 15 digits, then half up
    });
}

TEST(FormatTest, StandardNumericSpecifiers) {
    // The number after the letter is a minimum digit count for D and X, the decimals for N, F, P
    // and E, and the significant digits for G. X shows a negative value in two's complement at the
    // argument's own width, so -1 is eight Fs as int and two as int8_t. Ties round away from zero,
    // as 2.5 to 3 and -1.25 % to -1.3 %. A negative that rounds to zero drops its sign: -0.04 with
    // N1 is 0.0.
    Check({
        {Format("{0:D2}|{1:D3}|{2:D}|{3:D1}", 5, -5, 0, 12), "05|-005|0|12"},
        {Format("{0:X}|{1:x4}|{2:X}|{3:X}|{4:X2}|{5:x}", 255, 255, -1, int64_t{-1}, int8_t{-1},
                uint16_t{0xBEEF}),
         "FF|00ff|FFFFFFFF|FFFFFFFFFFFFFFFF|FF|beef"},
        {Format("{0:N0}|{1:N2}|{2:N}|{3:N1}", 1234567.5, -1234.5, 1234567, Dec("-0.04")),
         "1,234,568|-1,234.50|1,234,567.00|0.0"},
        {Format("{0:F}|{1:F0}|{2:F3}|{3:F2}|{4:F2}", 1.5, 2.5, -1, Dec("2.675"), Dec("2.665")),
         "1.50|3|-1.000|2.68|2.67"},
        {Format("{0:P}|{1:P0}|{2:P1}", 0.5, 0.125, -0.0125), "50.00 %|13 %|-1.3 %"},
        {Format("{0:E}|{1:e2}|{2:E0}|{3:E}", 1234.5, 1234.5, 5, 0),
         "1.234500E+003|1.23e+003|5E+000|0.000000E+000"},
        {Format("{0:G3}|{1:G2}|{2:G}|{3:G5}|{4:g}", 12345, 0.0001234, 1.5, Dec("1.23456"), 1e-7),
         "1.23E+04|0.00012|1.5|1.2346|1e-07"},
        {Format("{0}|{1}|{2}|{3:G}|{4}", Dec("1.10"), Dec("-0.00"), Dec("100"), Dec("0.00"),
                Decimal::MaxValue),
         "1.10|0.00|100|0.00|79228162514264337593543950335"},
        {Format("{0}|{1}|{2}|{3}", int8_t{-128}, uint64_t{18446744073709551615u},
                int64_t{-9223372036854775807 - 1}, 'x'),
         "-128|18446744073709551615|-9223372036854775808|x"},
    });
    // D and X need an integer and Q is no specifier, so both double and decimal refuse all three;
    // R in turn refuses an integer.
    for (const char* bad : {"{0:D}", "{0:X}", "{0:Q}"}) {
        EXPECT_THROW(Format(bad, 1.5), FormatException) << bad;
        EXPECT_THROW(Format(bad, Dec("1.5")), FormatException) << bad;
    }
    EXPECT_THROW(Format("{0:R}", 5), FormatException);
}

// Digits fill a pattern from the right, and those left over go before its first placeholder:
// 1234567 through "# ##0" gives "1234 567", with one space only. A comma between placeholders
// groups by thousands instead. A comma after the last integer placeholder divides by 1000, so
// 12345 through "0," gives 12.
TEST(FormatTest, CustomNumericPatterns) {
    // Sections are for positive, negative and zero values. -0.4 rounds to zero in the negative
    // section and so takes the third one, while a zero with just two sections uses the first. An
    // unquoted percent sign multiplies by 100, a quoted one is plain text.
    Check({
        // The literal space in the price pattern is always written.
        {Format("{0:# ##0.00}|{1:# ##0.00}|{2:# ##0.00}|{3:# ##0.00}|{4:# ##0.00}|{5:# ##0.00}",
                Dec("1488.99"), Dec("2.28"), Dec("100"), Dec("1"), Dec("1000"), Dec("10000")),
         "1 488.99| 2.28| 100.00| 1.00|1 000.00|10 000.00"},
        {Format("{0:# ##0}|{1:# ##0}|{2:#,##0}|{3:#,##0}|{4:#,#}", 1001, 1234567, 1234567, -999, 0),
         "1 001|1234 567|1,234,567|-999|"},
        {Format("{0:0.##}|{1:0.##}|{2:0.##}|{3:00}|{4:00}|{5:0.0}|{6:0.0}", 0.5, 1.0, Dec("1.10"), 5, 123,
                -1.5, -0.04),
         "0.5|1|1.1|05|123|-1.5|0.0"},
        {Format("{0:#.#}|{1:#}|{2:#.##}|{3:0.00}", 0.5, 0, 1234.567, 0.0), ".5||1234.57|0.00"},
        {Format("{0:0;(0);zero}|{1:0;(0);zero}|{2:0;(0)}|{3:0;(0);zero}|{4:#;-#}", 5, -5, 0, -0.4, -3),
         "5|(5)|0|zero|-3"},
        {Format("{0:0.00E+00}|{1:0.0e0}|{2:0E-0}", 1234.5, 0.00012, 5), "1.23E+03|1.2e-4|5E0"},
        {Format("{0:0 'pcs'}|{1:\\#0}|{2:0%}|{3:0\"%\"}|{4:0,}|{5:0,,.0}", 5, 5, 0.5, 7, 12345, 123456789),
         "5 pcs|#5|50%|7%|12|123.5"},
        {Format("{0:000.000}|{1:'x'0}|{1:x0}", 3.14159, 7), "003.142|x7|7"},
    });
}

TEST(FormatTest, CompositeSyntax) {
    // The alignment is a minimum width, padded on the left if positive and on the right if
    // negative. In "{0:0}}}" the first closing brace ends the item and the other two make one
    // literal brace, which gives "5}".
    Check({
        {Format("{0,5}|{0,-5}|{0, 3}|{1,-3}|", 42, "ab"), "   42|42   | 42|ab |"},
        {Format("{{0}} {{{0}}} }}{{", 1), "{0} {1} }{"},
        {Format("{1}{0}{1}", "a", "b"), "bab"},
        {Format("{0 }|{0 :D3}|{0:}", 7), "7|007|7"},
        {Format("no items"), "no items"},
        {Format("{0}|{1}|{2}", true, false, std::string("text")), "True|False|text"},
        {Format("{0}", static_cast<const char*>(nullptr)), ""},
        {Format("{0,3}|", "\u00e9"), "  \u00e9|"},  // alignment counts characters, not bytes
        {Format("{0:0}}}", 5), "5}"},
    });
    // A blank is refused before the index, though "{0 }" above shows that one after it is
    // accepted.
    const char* malformed[] = {"{",    "}",    "{0",    "{0:D2", "{a}",  "{ 0}",
                               "{-1}", "{0,}", "{0,a}", "a}b",   "{0:{}"};
    for (const char* f : malformed) {
        // EXPECT_THROW cannot look at the message, so the exception is caught by hand; reaching
        // ADD_FAILURE means the text was accepted.
        try {
            (void)Format(f, 1);
            ADD_FAILURE() << f;
        } catch (const FormatException& e) {
            EXPECT_STREQ(e.what(), "Input string was not in a correct format.") << f;
        }
    }
    // An index without an argument is an error and not an empty text.
    EXPECT_THROW(Format("{1}", 1), FormatException);
    EXPECT_THROW(Format("{0}"), FormatException);
}

// Offers nothing but ToString, which Format must find both on the object and through a shared_ptr.
struct Named {
    std::string ToString() const { return "named"; }
};

TEST(FormatTest, ValueTypesAndObjects) {
    const Guid g = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    const std::shared_ptr<Named> none;
    // A null shared_ptr and an empty optional print as nothing; the bars in the expected texts
    // make that visible.
    Check({
        {Format("{0}|{1:N}|{2:B}", g, g, Guid::Empty()),
         "00112233-4455-6677-8899-aabbccddeeff|00112233445566778899aabbccddeeff|{00000000-0000-0000-0000-"
         "000000000000}"},
        {Format("{0}|{1:yyyy-MM-dd HH:mm:ss}", DateTime(2020, 1, 2, 3, 4, 5), DateTime(2020, 1, 2, 3, 4, 5)),
         "01/02/2020 03:04:05|2020-01-02 03:04:05"},
        {Format("{0}|{1:mm\\:ss}|{2:D2}:{3:D2}", TimeSpan(1, 2, 3), TimeSpan::FromSeconds(75), 5, 9),
         "01:02:03|01:15|05:09"},
        {Format("{0}|{1}|{2}", Named{}, std::make_shared<Named>(), none), "named|named|"},
        {Format("{0}|{1}", std::optional<int>(3), std::optional<int>()), "3|"},
    });
    EXPECT_THROW(Format("{0:Z}", g), FormatException);
}

TEST(FormatTest, Cultures) {
    const Culture& ru = *Culture::Find("ru-RU");
    const Culture& en = *Culture::Find("en-US");
    // N2 in ru-RU groups with a no-break space, but the space in "# ##0.00" is a literal of the
    // pattern and stays an ordinary one. Only the decimal mark changes there. en-US writes the
    // percent sign without the space that the invariant form has.
    Check({
        {Format(ru, "{0:N2}", 1234.5), "1\u00a0234,50"},
        {Format(ru, "{0}|{1:F1}|{2:0.##}", 0.25, 2.0f, Dec("3.5")), "0,25|2,0|3,5"},
        {Format(ru, "{0:# ##0.00}", Dec("1488.99")), "1 488,99"},
        {Format(en, "{0:N0}|{1:P0}", 1234567, 0.5), "1,234,567|50%"},
        {Format("{0:N2}", 1234.5), "1,234.50"},
        {FormatValue(FormatArg(1.5), "", ru), "1,5"},
    });
    EXPECT_EQ(Culture::Find("de-DE"), nullptr);
    EXPECT_EQ(Culture::Current().name, "");
    Culture::SetCurrent(ru);
    EXPECT_EQ(Format(Culture::Current(), "{0}", 0.5), "0,5");
    // The setting would outlive this test, so it is put back. The check before it is an EXPECT, so
    // a mismatch does not return early and skip this line.
    Culture::SetCurrent(Culture::Invariant());
}

TEST(FormatTest, InvariantParsing) {
    EXPECT_EQ(TryParseInt32Invariant(" -42 "), -42);
    EXPECT_EQ(TryParseInt32Invariant("+7"), 7);
    EXPECT_EQ(TryParseInt32Invariant("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(TryParseInt64Invariant("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TryParseInt64Invariant("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    // The last two are well formed but too large. The Try form gives no value in either case,
    // whereas the throwing form tells them apart as overflow_error and FormatException.
    for (const char* bad : {"", "-", "1.0", "1e3", "0x10", "1 2", "2147483648", "99999999999999999999999"}) {
        EXPECT_FALSE(TryParseInt32Invariant(bad).has_value()) << bad;
    }
    EXPECT_THROW(ParseInt32Invariant("2147483648"), std::overflow_error);
    EXPECT_THROW(ParseInt32Invariant("x"), FormatException);
    EXPECT_EQ(ParseInt64Invariant("12"), 12);

    EXPECT_EQ(TryParseDoubleInvariant("0.1"), 0.1);
    // The group comma is skipped and the exponent applied: -1234.5 times 0.1 is -123.45.
    EXPECT_EQ(TryParseDoubleInvariant(" -1,234.5e-1 "), -123.45);
    EXPECT_EQ(TryParseDoubleInvariant(".5"), 0.5);
    EXPECT_EQ(TryParseDoubleInvariant("1E+20"), 1e20);
    EXPECT_EQ(TryParseDoubleInvariant("-Infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(*TryParseDoubleInvariant("NaN")));
    EXPECT_EQ(TryParseSingleInvariant("1.234568E+08"), 123456800.0f);
    EXPECT_EQ(TryParseSingleInvariant("0.1"), 0.1f);
    // A comma may not lead the number, the name NaN must match in case, and 1e400 is beyond the
    // range of double.
    for (const char* bad : {"", "e5", "1e", "1.2.3", ",5", "0x1p3", "1e400", "nan", "1 e5"}) {
        EXPECT_FALSE(TryParseDoubleInvariant(bad).has_value()) << bad;
    }
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so the limit must
    // be that of the float.
    EXPECT_FALSE(TryParseSingleInvariant("1e39").has_value());
    EXPECT_THROW(ParseSingleInvariant("1e39"), std::overflow_error);
    EXPECT_THROW(ParseDoubleInvariant("abc"), FormatException);
    // The default text keeps 15 digits only, so reading it back gives the shortened number and not
    // 1.0 / 3.0 itself.
    EXPECT_EQ(ParseDoubleInvariant(ToInvariantString(1.0 / 3.0)), 0.333333333333333);
    EXPECT_EQ(ParseInvariant<int>("12"), 12);
    EXPECT_EQ(TryParseInvariant<float>("1.5"), 1.5f);
    EXPECT_FALSE(TryParseInvariant<int64_t>("1.5").has_value());
}

}  // namespace
}  // namespace fox::rt
