#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "runtime/Decimal.h"

namespace fox::rt {
namespace {

// Expected values below were derived by exact rational arithmetic with the original's rules (result
// scale, fewest dropped digits, half-to-even) and agree with the original runtime's documented results.
Decimal D(const char* text) {
    return Decimal::Parse(text);
}

struct BinaryCase {
    const char* a;
    char op;
    const char* b;
    const char* expected;  // nullptr: overflow
};

Decimal Apply(const Decimal& a, char op, const Decimal& b) {
    switch (op) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '/': return a / b;
        default: return a % b;
    }
}

TEST(DecimalTest, ArithmeticVectors) {
    const BinaryCase cases[] = {
        // Quotients carry 28-29 significant digits, the last one rounded half-to-even.
        {"49297", '/', "233280", "0.2113211591220850480109739369"},
        {"77760", '/', "233280", "0.3333333333333333333333333333"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"10", '/', "3", "3.3333333333333333333333333333"},
        {"100", '/', "3", "33.333333333333333333333333333"},
        {"1", '/', "0.3", "3.3333333333333333333333333333"},
        {"1", '/', "7", "0.1428571428571428571428571429"},
        // Exact at the natural scale keeps its zeros; exact only further out loses them.
        {"1.00", '/', "1", "1.00"},
        {"1.00", '/', "4", "0.25"},
        {"1", '/', "4", "0.25"},
        {"1", '/', "8", "0.125"},
        {"1", '/', "1.0", "1"},
        {"10", '/', "0.5", "20"},
        {"1", '/', "0.25", "4"},
        {"-7.5", '/', "2.5", "-3"},
        {"1", '/', "79228162514264337593543950335", "0"},
        {"79228162514264337593543950335", '/', "1", "79228162514264337593543950335"},
        {"79228162514264337593543950335", '/', "0.1", nullptr},
        {"79228162514264337593543950335", '/', "3", "26409387504754779197847983445"},
        // Products and sums keep every digit that fits.
        {"0.3333333333333333333333333333", '*', "3", "0.9999999999999999999999999999"},
        {"0.1", '*', "0.1", "0.01"},
        {"1.5", '*', "2", "3.0"},
        {"0", '*', "1.5", "0.0"},
        {"-2", '*', "0", "0"},
        {"0.0000000000000000000000000015", '*', "0.1", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000025", '*', "0.1", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000001", '*', "0.0000000000000000000000000001", "0"},
        {"79228162514264337593543950335", '*', "1", "79228162514264337593543950335"},
        {"79228162514264337593543950335", '*', "1.1", nullptr},
        {"39614081257132168796771975168", '*', "2", nullptr},
        {"1.1", '+', "2.20", "3.30"},
        {"0.1", '+', "0.2", "0.3"},
        {"1", '-', "0.01", "0.99"},
        {"10.000", '-', "0.0001", "9.9999"},
        {"1", '+', "0.0000000000000000000000000001", "1.0000000000000000000000000001"},
        {"10", '+', "0.0000000000000000000000000001", "10.000000000000000000000000000"},
        {"10", '+', "0.0000000000000000000000000005", "10.000000000000000000000000000"},
        {"10", '+', "0.0000000000000000000000000015", "10.000000000000000000000000002"},
        {"79228162514264337593543950335", '+', "0.1", "79228162514264337593543950335"},
        {"79228162514264337593543950335", '-', "0.5", "79228162514264337593543950334"},
        {"79228162514264337593543950335", '+', "0.5", nullptr},
        {"79228162514264337593543950335", '+', "1", nullptr},
        {"-79228162514264337593543950335", '-', "1", nullptr},
        {"1.00", '-', "1", "0.00"},
        // Remainders are exact, with the dividend's sign and the larger scale.
        {"5.5", '%', "2", "1.5"},
        {"-5.5", '%', "2", "-1.5"},
        {"5.5", '%', "-2", "1.5"},
        {"10", '%', "3", "1"},
        {"1", '%', "0.3", "0.1"},
        {"4", '%', "2.0", "0.0"},
        {"0.5", '%', "1", "0.5"},
        {"79228162514264337593543950335", '%', "0.0000000000000000000000000011",
         "0.0000000000000000000000000008"},
    };
    for (const BinaryCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.op + " " + c.b);
        if (c.expected == nullptr) {
            EXPECT_THROW(Apply(D(c.a), c.op, D(c.b)), std::overflow_error);
        } else {
            EXPECT_EQ(Apply(D(c.a), c.op, D(c.b)).ToString(), c.expected);
        }
    }
}

TEST(DecimalTest, OverflowAndDivisionByZeroMessages) {
    try {
        (void)(Decimal::MaxValue + Decimal::One);
        FAIL();
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(e.what(), "Value was either too large or too small for a Decimal.");
    }
    try {
        (void)(Decimal::One / Decimal::Zero);
        FAIL();
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "Attempted to divide by zero.");
    }
    EXPECT_THROW((void)(Decimal::One % D("0.00")), std::domain_error);
}

TEST(DecimalTest, DrawSequenceOfTheSharedRandom) {
    // seed / 233280 times max, truncated: the values the rules' random draws must give.
    const struct {
        int seed, by100, by10;
    } draws[] = {{49297, 21, 2}, {165494, 70, 7}, {127551, 54, 5}, {172348, 73, 7}, {191165, 81, 8}};
    for (const auto& d : draws) {
        const Decimal r = Decimal(d.seed) / Decimal(233280);
        EXPECT_EQ((r * 100).ToInt32(), d.by100) << d.seed;
        EXPECT_EQ((r * 10).ToInt32(), d.by10) << d.seed;
    }
    EXPECT_EQ((Decimal(77760) / 233280 * 3).ToInt32(), 0);
}

TEST(DecimalTest, RoundingFamily) {
    const struct {
        const char* value;
        int decimals;
        MidpointRounding mode;
        const char* expected;
    } cases[] = {
        {"2.5", 0, MidpointRounding::ToEven, "2"},
        {"3.5", 0, MidpointRounding::ToEven, "4"},
        {"-2.5", 0, MidpointRounding::ToEven, "-2"},
        {"2.5000000000000000000000000001", 0, MidpointRounding::ToEven, "3"},
        {"2.345", 2, MidpointRounding::ToEven, "2.34"},
        {"2.355", 2, MidpointRounding::ToEven, "2.36"},
        {"1.5", 3, MidpointRounding::ToEven, "1.5"},
        {"2.5", 0, MidpointRounding::AwayFromZero, "3"},
        {"-2.5", 0, MidpointRounding::AwayFromZero, "-3"},
        {"2.44", 1, MidpointRounding::AwayFromZero, "2.4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decimal::Round(D(c.value), c.decimals, c.mode).ToString(), c.expected) << c.value;
    }
    EXPECT_THROW(Decimal::Round(Decimal::One, 29), std::out_of_range);

    const struct {
        const char* value;
        const char* truncated;
        const char* floor;
        const char* ceiling;
    } whole[] = {
        {"2.7", "2", "2", "3"},
        {"-2.7", "-2", "-3", "-2"},
        {"2.0", "2", "2", "2"},
        {"-0.5", "0", "-1", "0"},
        {"0.0001", "0", "0", "1"},
        {"79228162514264337593543950335", "79228162514264337593543950335", "79228162514264337593543950335",
         "79228162514264337593543950335"},
        {"7.9228162514264337593543950335", "7", "7", "8"},
    };
    for (const auto& c : whole) {
        EXPECT_EQ(Decimal::Truncate(D(c.value)).ToString(), c.truncated) << c.value;
        EXPECT_EQ(Decimal::Floor(D(c.value)).ToString(), c.floor) << c.value;
        EXPECT_EQ(Decimal::Ceiling(D(c.value)).ToString(), c.ceiling) << c.value;
    }
}

TEST(DecimalTest, IntegerConversionsTruncateAndCheckRange) {
    EXPECT_EQ(D("0.9999999999999999999999999999").ToInt32(), 0);
    EXPECT_EQ(D("-0.9999999999999999999999999999").ToInt32(), 0);
    EXPECT_EQ(D("2147483647.9").ToInt32(), 2147483647);
    EXPECT_EQ(D("-2147483648.9").ToInt32(), std::numeric_limits<int32_t>::min());
    EXPECT_THROW(D("2147483648").ToInt32(), std::overflow_error);
    EXPECT_THROW(D("-2147483649").ToInt32(), std::overflow_error);
    EXPECT_EQ(D("9223372036854775807.5").ToInt64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(D("-9223372036854775808").ToInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_THROW(D("9223372036854775808").ToInt64(), std::overflow_error);
    EXPECT_THROW(Decimal::MaxValue.ToInt64(), std::overflow_error);
    EXPECT_EQ(D("-0.5").ToUInt32(), 0u);
    EXPECT_THROW(D("-1").ToUInt64(), std::overflow_error);
    EXPECT_EQ(Decimal(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
    try {
        (void)D("2147483648").ToInt32();
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(e.what(), "Value was either too large or too small for an Int32.");
    }
}

TEST(DecimalTest, FromBinaryFloatingPointKeepsFifteenOrSevenDigits) {
    const struct {
        double value;
        const char* expected;
    } doubles[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789.123456789, "123456789.123457"},
        {-1.5, "-1.5"},
        {100.0, "100"},
        {1e28, "10000000000000000000000000000"},
        {1e-28, "0.0000000000000000000000000001"},
        {5e-29, "0"},
        {1e-30, "0"},
        {-0.0, "0"},
        {4.896532846392625e18, "4896532846392620000"},
    };
    for (const auto& c : doubles) {
        EXPECT_EQ(Decimal::FromDouble(c.value).ToString(), c.expected) << c.value;
        EXPECT_EQ(Decimal(c.value).ToString(), c.expected) << c.value;
    }
    EXPECT_THROW(Decimal::FromDouble(Decimal::MaxValue.ToDouble()), std::overflow_error);  // 2^96
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), std::overflow_error);

    const struct {
        float value;
        const char* expected;
    } floats[] = {{0.1f, "0.1"}, {123456789.0f, "123456800"}, {1.0f / 3.0f, "0.3333333"}, {2.5e-29f, "0"}};
    for (const auto& c : floats) EXPECT_EQ(Decimal(c.value).ToString(), c.expected) << c.value;

    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("-2.5").ToDouble(), -2.5);
    EXPECT_EQ(D("0.3333333333333333333333333333").ToSingle(), 1.0f / 3.0f);
}

TEST(DecimalTest, TextKeepsTheScale) {
    EXPECT_EQ(D("1.10").ToString(), "1.10");
    EXPECT_EQ(D("1.10").Scale(), 2);
    EXPECT_EQ(D("-0.05").ToString(), "-0.05");
    EXPECT_EQ(D("0.00").ToString(), "0.00");
    EXPECT_EQ((-D("0.0")).ToString(), "0.0");  // a negative zero prints without its sign
    EXPECT_EQ(Decimal::MaxValue.ToString(), "79228162514264337593543950335");
    EXPECT_EQ(Decimal::MinValue.ToString(), "-79228162514264337593543950335");
    EXPECT_EQ(Decimal::FromParts(1, 0, 0, false, 28).ToString(), "0.0000000000000000000000000001");
}

TEST(DecimalTest, ParseVectors) {
    const struct {
        const char* text;
        const char* expected;  // nullptr: rejected
    } cases[] = {
        {"1.10", "1.10"},
        {"  -12.5 ", "-12.5"},
        {"1,234.5", "1234.5"},
        {"+.5", "0.5"},
        {"5.", "5"},
        {"1.5-", "-1.5"},
        {"007", "7"},
        {"0.000", "0.000"},
        {"-0", "0"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"79228162514264337593543950334.5", "79228162514264337593543950334"},
        {"7.9228162514264337593543950336", "7.922816251426433759354395034"},
        {"1.2345678901234567890123456789", "1.2345678901234567890123456789"},
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
        {"0.000000000000000000000000000251", "0.0000000000000000000000000003"},
        {"0.00000000000000000000000000000001", "0.0000000000000000000000000000"},
        {"79228162514264337593543950336", nullptr},
        {"79228162514264337593543950335.5", nullptr},
        {"", nullptr},
        {" ", nullptr},
        {"-", nullptr},
        {".", nullptr},
        {"1e5", nullptr},
        {"1..2", nullptr},
        {",1", nullptr},
        {"1.2,3", nullptr},
        {"abc", nullptr},
        {"1 2", nullptr},
        {"--1", nullptr},
        {"-1-", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Decimal> d = Decimal::TryParse(c.text);
        if (c.expected == nullptr) {
            EXPECT_FALSE(d.has_value()) << c.text;
        } else {
            ASSERT_TRUE(d.has_value()) << c.text;
            EXPECT_EQ(d->ToString(), c.expected) << c.text;
        }
    }
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), std::overflow_error);
    EXPECT_THROW(Decimal::Parse("12x"), std::invalid_argument);
}

TEST(DecimalTest, BitsRoundTrip) {
    const std::array<int32_t, 4> bits = D("-1.5").GetBits();
    EXPECT_EQ(bits, (std::array<int32_t, 4>{15, 0, 0, static_cast<int32_t>(0x80010000u)}));
    EXPECT_EQ(Decimal::FromBits(bits).ToString(), "-1.5");
    EXPECT_EQ(Decimal::MaxValue.GetBits(), (std::array<int32_t, 4>{-1, -1, -1, 0}));
    const Decimal parts = Decimal::FromParts(0x89ABCDEF, 0x01234567, 0x7, true, 10);
    EXPECT_EQ(Decimal::FromParts(parts.Lo(), parts.Mid(), parts.Hi(), parts.IsNegative(), 10), parts);
    EXPECT_THROW(Decimal::FromParts(1, 0, 0, false, 29), std::out_of_range);
    EXPECT_THROW(Decimal::FromBits({1, 0, 0, 0x001D0000}), std::invalid_argument);
    EXPECT_THROW(Decimal::FromBits({1, 0, 0, 0x00010001}), std::invalid_argument);
}

TEST(DecimalTest, ComparisonIgnoresScaleAndZeroSign) {
    EXPECT_EQ(D("1.0"), D("1.00"));
    EXPECT_EQ(-Decimal::Zero, Decimal::Zero);
    EXPECT_LT(D("0.1"), D("0.11"));
    EXPECT_LT(D("-1"), D("0.5"));
    EXPECT_LT(D("-2"), D("-1.99"));
    EXPECT_GT(Decimal::MaxValue, D("7.9228162514264337593543950335"));
    EXPECT_LT(Decimal::MinValue, Decimal::MaxValue);
    EXPECT_LT(D("0.0000000000000000000000000001"), D("0.0000000000000000000000000002"));
    EXPECT_EQ(D("1.0").Hash(), D("1").Hash());
    EXPECT_EQ(std::hash<Decimal>{}(D("2.50")), std::hash<Decimal>{}(D("2.5")));
    EXPECT_EQ(D("0.000").Hash(), Decimal::Zero.Hash());
    Decimal x = 5;
    ++x;
    x *= 2;
    x -= D("0.5");
    EXPECT_EQ(x.ToString(), "11.5");
    EXPECT_TRUE(x > 11 && 12 > x);
}

}  // namespace
}  // namespace fox::rt
