/*
 * Checks TimeSpan through tables of values: conversion from doubles, components and totals,
 * formatting and parsing. Expected results are exact tick counts, with 10,000 ticks to a
 * millisecond, or exact text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "runtime/FormatException.h"
#include "runtime/TimeSpan.h"

namespace fox::rt {
namespace {

// Halves round away from zero: 0.5 ms becomes 1 ms, or 10,000 ticks, and -0.5 ms becomes -10,000.
// 1.4 ms falls to 1 ms, while FromTicks keeps its 7 ticks unrounded.
TEST(TimeSpanTest, FromDoubleRoundsToMilliseconds) {
    const struct {
        TimeSpan value;
        int64_t ticks;
    } cases[] = {
        {TimeSpan::FromSeconds(1.5), 15'000'000},
        {TimeSpan::FromMilliseconds(0.5), 10'000},
        {TimeSpan::FromMilliseconds(-0.5), -10'000},
        {TimeSpan::FromMilliseconds(1.4), 10'000},
        {TimeSpan::FromMilliseconds(0.0001), 0},
        {TimeSpan::FromDays(1), 864'000'000'000},
        {TimeSpan::FromHours(0.1), 3'600'000'000},
        {TimeSpan::FromMinutes(-2.5), -1'500'000'000},
        {TimeSpan::FromTicks(7), 7},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.Ticks(), c.ticks);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    // A billion days is 8.64e20 ticks, far above the 64-bit limit of about 9.22e18.
    EXPECT_THROW(TimeSpan::FromDays(1e9), std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    // The lowest 64-bit value has no positive counterpart, so negating it must throw.
    EXPECT_THROW(TimeSpan::MinValue.Negate(), std::overflow_error);
}

TEST(TimeSpanTest, ComponentsAndTotals) {
    const TimeSpan t(1, 2, 3, 4, 5);
    // 1 day 2:03:04.005 is 93,784.005 seconds, times 10,000,000 ticks.
    EXPECT_EQ(t.Ticks(), 937'840'050'000);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 5);
    // A negative span carries its sign into every component, so hours read -2 and not 22.
    const TimeSpan n = -t;
    EXPECT_EQ(n.Hours(), -2);
    EXPECT_EQ(n.Milliseconds(), -5);
    EXPECT_EQ(TimeSpan(1, 12, 0, 0).TotalDays(), 1.5);
    EXPECT_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);
    EXPECT_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
    // The comparison is exact, so the expected value multiplies by the reciprocal; dividing could
    // differ in the last bit.
    EXPECT_EQ(TimeSpan(12'345'678).TotalSeconds(), 12'345'678 * (1.0 / 10'000'000));
    EXPECT_EQ(TimeSpan::MaxValue.TotalMilliseconds(), 922337203685477.0);
    EXPECT_EQ(n.Duration(), t);
    EXPECT_LT(n, t);
    EXPECT_EQ(t - t, TimeSpan::Zero);
}

// "g" omits zero days and trailing fraction zeros, while "G" writes both in full. Custom formats
// write no sign, so the last row supplies its own quoted '-'.
TEST(TimeSpanTest, Text) {
    const struct {
        TimeSpan value;
        const char* format;
        const char* expected;
    } cases[] = {
        {TimeSpan(1, 2, 3, 4, 5), "", "1.02:03:04.0050000"},
        {TimeSpan(0, 0, 5), "c", "00:00:05"},
        {-TimeSpan(1, 2, 3), "c", "-01:02:03"},
        {TimeSpan::MaxValue, "c", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "c", "-10675199.02:48:05.4775808"},
        {TimeSpan(1, 2, 3, 4, 5), "g", "1:2:03:04.005"},
        {TimeSpan(0, 2, 3, 4, 0), "g", "2:03:04"},
        {TimeSpan(1, 2, 3, 4, 5), "G", "1:02:03:04.0050000"},
        {TimeSpan::FromSeconds(75), "mm\\:ss", "01:15"},
        {TimeSpan(1, 2, 3, 4, 56), "d\\.hh\\:mm\\:ss\\.fff", "1.02:03:04.056"},
        {TimeSpan(0, 0, 0, 4, 500), "s\\.FFF", "4.5"},
        {TimeSpan(0, 0, 0, 4, 0), "%s", "4"},
        {-TimeSpan::FromSeconds(75), "'-'m':'ss", "-1:15"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    EXPECT_EQ(TimeSpan(0, 0, 5).ToString(), "00:00:05");
    // In turn: an unescaped separator, too many h, an unknown letter, too many f, an unclosed
    // quote and a lone backslash.
    for (const char* bad : {"mm:ss", "hhh", "x", "fffffffff", "'open", "\\"}) {
        EXPECT_THROW(TimeSpan(1).ToString(bad), FormatException) << bad;
    }
}

// A lone number is days, two parts are hours and minutes, and four start with days: "1:02" is
// 3,720 seconds.
TEST(TimeSpanTest, Parse) {
    const struct {
        const char* text;
        int64_t ticks;
    } good[] = {
        {"00:00:05", 50'000'000},
        {"1.02:03:04.005", 937'840'050'000},
        {" -01:02:03 ", -37'230'000'000},
        {"1:02", 37'200'000'000},
        {"3", 3 * TimeSpan::TicksPerDay},
        {"1:02:03:04", 937'840'000'000},
        {"10675199.02:48:05.4775807", INT64_MAX},
    };
    for (const auto& c : good) {
        const std::optional<TimeSpan> t = TimeSpan::TryParse(c.text);
        // Stops the test on failure, as the next line dereferences the optional.
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_EQ(t->Ticks(), c.ticks) << c.text;
    }
    // Hours end at 23 and minutes at 59, a fraction has at most seven digits, and the last text is
    // one tick above the maximum.
    for (const char* bad :
         {"", "1:60", "24:00", "1.2.3", "1:02:03.12345678", "x", "1:", "10675199.02:48:05.4775808"}) {
        EXPECT_FALSE(TimeSpan::TryParse(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace fox::rt
