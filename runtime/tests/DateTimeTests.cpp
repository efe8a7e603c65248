#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "runtime/Culture.h"
#include "runtime/DateTime.h"
#include "runtime/FormatException.h"

namespace fox::rt {
namespace {

// Pins the process time zone (POSIX rule strings need no time zone database) and restores it.
class ZoneTest : public ::testing::Test {
protected:
    void UseZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    void SetUp() override {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
    }
    void TearDown() override {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool had_ = false;
    std::string old_;
};

TEST(DateTimeTest, CalendarAndTicks) {
    const struct {
        int y, m, d;
        int64_t ticks;
        DayOfWeek dow;
        int dayOfYear;
    } cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, DateTime::UnixEpochTicks, DayOfWeek::Thursday, 1},
        {2020, 1, 1, 637'134'336'000'000'000, DayOfWeek::Wednesday, 1},
        {2020, 2, 29, 637'185'312'000'000'000, DayOfWeek::Saturday, 60},
        {2000, 12, 31, 631'138'176'000'000'000, DayOfWeek::Sunday, 366},
        {1900, 3, 1, 599'317'056'000'000'000, DayOfWeek::Thursday, 60},
        {9999, 12, 31, 3'155'378'112'000'000'000, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        const DateTime d(c.y, c.m, c.d);
        EXPECT_EQ(d.Ticks(), c.ticks) << c.y;
        EXPECT_EQ(d.Year(), c.y);
        EXPECT_EQ(d.Month(), c.m);
        EXPECT_EQ(d.Day(), c.d);
        EXPECT_EQ(d.DayOfWeek(), c.dow) << c.y;
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear) << c.y;
    }
    const DateTime t(2021, 6, 7, 8, 9, 10, 11, DateTimeKind::Utc);
    EXPECT_EQ(t.Hour(), 8);
    EXPECT_EQ(t.Minute(), 9);
    EXPECT_EQ(t.Second(), 10);
    EXPECT_EQ(t.Millisecond(), 11);
    EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.Date(), DateTime(2021, 6, 7));
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 8, 9, 10, 11));
    EXPECT_EQ(DateTime::MaxValue.Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);
    EXPECT_EQ(DateTime::DaysInMonth(2019, 2), 28);
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));

    EXPECT_THROW(DateTime(2019, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2019, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2019, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticAndComparison) {
    const DateTime d(2020, 1, 31, 23, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(d.AddHours(2), DateTime(2020, 2, 1, 1, 0, 0));
    EXPECT_EQ(d.AddDays(-31).Day(), 31);
    EXPECT_EQ(d.AddSeconds(1.0004).Ticks() - d.Ticks(), 10'000'000);  // rounded to milliseconds
    EXPECT_EQ(d.AddMilliseconds(0.5).Ticks() - d.Ticks(), 10'000);
    EXPECT_EQ(d.AddMinutes(1.5) - d, TimeSpan::FromSeconds(90));
    EXPECT_EQ(d.AddTicks(1).Ticks(), d.Ticks() + 1);
    EXPECT_EQ((d - TimeSpan::FromDays(1)).Day(), 30);
    EXPECT_EQ((d + TimeSpan::FromDays(1)).Kind(), DateTimeKind::Utc);
    // Kind plays no part in comparison.
    EXPECT_EQ(d, DateTime::SpecifyKind(d, DateTimeKind::Local));
    EXPECT_LT(DateTime::MinValue, d);
    try {
        (void)DateTime::MaxValue.AddTicks(1);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "The added or subtracted value results in an un-representable DateTime.");
    }
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), std::out_of_range);
    EXPECT_THROW(d.AddDays(1e12), std::out_of_range);
}

TEST(DateTimeTest, UnixTime) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'600'000'000), DateTime(2020, 9, 13, 12, 26, 40));
    EXPECT_EQ(DateTime(2020, 9, 13, 12, 26, 40, 999, DateTimeKind::Utc).ToUnixTimeSeconds(), 1'600'000'000);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeSeconds(), -1);  // rounded down
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1).ToUnixTimeMilliseconds(), -1);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62'135'596'800), DateTime::MinValue);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253'402'300'800), std::out_of_range);
}

TEST(DateTimeTest, InvariantText) {
    const DateTime d(2020, 3, 5, 13, 8, 9, 120, DateTimeKind::Utc);
    const DateTime plain = DateTime::SpecifyKind(d, DateTimeKind::Unspecified);
    const struct {
        DateTime value;
        const char* format;
        const char* expected;
    } cases[] = {
        {d, "", "03/05/2020 13:08:09"},
        {d, "o", "2020-03-05T13:08:09.1200000Z"},
        {plain, "o", "2020-03-05T13:08:09.1200000"},
        {d, "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK", "2020-03-05T13:08:09.12Z"},
        {d.Date(), "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK", "2020-03-05T00:00:00Z"},
        {plain.AddTicks(4567), "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK", "2020-03-05T13:08:09.1204567"},
        {d, "yyyy-MM-dd HH:mm:ss", "2020-03-05 13:08:09"},
        {d, "yyyy-MM-dd HH:mm:ss.fff", "2020-03-05 13:08:09.120"},
        {d, "dddd, dd MMMM yyyy", "Thursday, 05 March 2020"},
        {d, "ddd d MMM yy", "Thu 5 Mar 20"},
        {d, "h:mm tt", "1:08 PM"},
        {d, "hh t", "01 P"},
        {d, "%d", "5"},
        {d, "%M/%d \\y 'yyyy' \"x\"", "3/5 y yyyy x"},
        {d, "d", "03/05/2020"},
        {d, "D", "Thursday, 05 March 2020"},
        {d, "t", "13:08"},
        {d, "s", "2020-03-05T13:08:09"},
        {d, "u", "2020-03-05 13:08:09Z"},
        {d, "r", "Thu, 05 Mar 2020 13:08:09 GMT"},
        {d, "zzz", "+00:00"},
        {DateTime(5, 1, 1), "yyyy yyyyy y", "0005 00005 5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    for (const char* bad : {"Q", "ffffffff", "'open", "%", "\\"}) {
        EXPECT_THROW(d.ToString(bad), FormatException) << bad;
    }
}

TEST(DateTimeTest, CultureText) {
    const DateTime d(2020, 3, 5, 13, 8, 9);
    const Culture& ru = *Culture::Find("ru-RU");
    const Culture& en = *Culture::Find("EN-us");
    EXPECT_EQ(d.ToString("G", ru), "05.03.2020 13:08:09");
    EXPECT_EQ(d.ToString("d MMMM", ru), "5 марта");
    EXPECT_EQ(d.ToString("MMMM yyyy", ru), "Март 2020");
    EXPECT_EQ(d.ToString("G", en), "3/5/2020 1:08:09 PM");
    EXPECT_EQ(d.ToString("dd/MM", ru), "05.03");
}

TEST(DateTimeTest, RoundTripParse) {
    const struct {
        const char* text;
        int64_t ticks;
        DateTimeKind kind;
    } cases[] = {
        {"2020-03-05T13:08:09.1200000Z", DateTime(2020, 3, 5, 13, 8, 9, 120).Ticks(), DateTimeKind::Utc},
        {"2020-03-05T13:08:09.12", DateTime(2020, 3, 5, 13, 8, 9, 120).Ticks(), DateTimeKind::Unspecified},
        {"2020-03-05T13:08:09.1204567", DateTime(2020, 3, 5, 13, 8, 9, 120).Ticks() + 4567,
         DateTimeKind::Unspecified},
        {"2020-03-05 13:08", DateTime(2020, 3, 5, 13, 8, 0).Ticks(), DateTimeKind::Unspecified},
        {"2020-03-05", DateTime(2020, 3, 5).Ticks(), DateTimeKind::Unspecified},
        {"03/05/2020 13:08:09", DateTime(2020, 3, 5, 13, 8, 9).Ticks(), DateTimeKind::Unspecified},
        {"9999-12-31T23:59:59.9999999", DateTime::MaxTicks, DateTimeKind::Unspecified},
    };
    for (const auto& c : cases) {
        const std::optional<DateTime> d = DateTime::TryParse(c.text);
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(d->Ticks(), c.ticks) << c.text;
        EXPECT_EQ(d->Kind(), c.kind) << c.text;
    }
    for (const char* bad : {"", "2020-02-30", "2020-03-05T25:00", "2020-03-05T13:08:09.", "2020-03-05Z",
                            "2020-03-05T13:08:09+3:00", "05.03.2020", "2020-03-05T13:08:09Zjunk"}) {
        EXPECT_FALSE(DateTime::TryParse(bad).has_value()) << bad;
    }
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(DateTime::TryParse(now.ToString("o")), now);
}

TEST_F(ZoneTest, LocalTimeFollowsTheProcessZone) {
    UseZone("UTC-3");  // POSIX sign: three hours east of UTC
    const DateTime utc(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 3);
    EXPECT_EQ(local.ToString("o"), "2020-01-01T03:00:00.0000000+03:00");
    EXPECT_EQ(local.ToString("zzz zz z"), "+03:00 +03 +3");
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Unspecified).ToUniversalTime().Hour(), 21);
    EXPECT_EQ(local.ToUnixTimeSeconds(), utc.ToUnixTimeSeconds());
    const std::optional<DateTime> parsed = DateTime::TryParse("2020-01-01T00:00:00+01:00");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    EXPECT_EQ(parsed->Hour(), 2);
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime().Ticks(), 0);  // clamped, as the original does

    UseZone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(DateTime(2020, 7, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 8);
    EXPECT_EQ(DateTime(2020, 1, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 7);
    EXPECT_EQ(DateTime(2020, 7, 1, 8, 0, 0, DateTimeKind::Local).ToUniversalTime().Hour(), 12);
    EXPECT_EQ(DateTime(2020, 7, 1, 8, 0, 0, DateTimeKind::Local).ToString("%K"), "-04:00");
}

}  // namespace
}  // namespace fox::rt
