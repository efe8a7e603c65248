#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/TimeSpan.h"

namespace fox::rt {

class Culture;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// The original runtime's date and time: 100 ns ticks since 0001-01-01 00:00 of the proleptic Gregorian
// calendar, plus a kind. Comparisons and differences look at the ticks only, as the original does.
// Results outside 0001-01-01 to 9999-12-31 throw std::out_of_range. Local time is the process time zone
// of the C library (TZ).
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // std::out_of_range unless 0 <= ticks <= MaxTicks.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // 1970-01-01, Utc

    static DateTime UtcNow();
    static DateTime Now();
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    rt::DayOfWeek DayOfWeek() const {
        return static_cast<rt::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
    }
    int DayOfYear() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(int64_t value) const;
    // Fractional arguments are rounded to whole milliseconds, as the original runtime did.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime Subtract(TimeSpan value) const { return AddTicks(-value.Ticks()); }
    TimeSpan Subtract(DateTime value) const { return TimeSpan(ticks_ - value.ticks_); }

    friend DateTime operator+(DateTime d, TimeSpan t) { return d.Add(t); }
    friend DateTime operator-(DateTime d, TimeSpan t) { return d.Subtract(t); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan t) { return *this = Add(t); }
    DateTime& operator-=(TimeSpan t) { return *this = Subtract(t); }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) {
        return a.ticks_ <=> b.ticks_;
    }

    // Utc stays; Local and Unspecified are taken as local time.
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are taken as UTC.
    DateTime ToLocalTime() const;
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }
    // Offset of local time from UTC at this instant (taken as UTC unless Local).
    TimeSpan LocalUtcOffset() const;

    // Seconds or milliseconds since 1970-01-01 UTC, rounded down; Local values are converted to UTC
    // first, Unspecified ones are taken as UTC.
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    // "MM/dd/yyyy HH:mm:ss", the invariant general form.
    std::string ToString() const;
    // Standard (d D f F g G m o r s t T u U y) or custom (yyyy MM dd HH mm ss fff FFF tt K zzz ...)
    // formats; a bad format throws FormatException.
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const Culture& culture) const;

    // Reads the round-trip form "yyyy-MM-ddTHH:mm:ss[.fffffff][Z|+hh:mm|-hh:mm]" (also with a blank
    // for the T, and the date alone) and the invariant "MM/dd/yyyy[ HH:mm:ss]". Z gives a Utc value, an
    // offset a Local one converted to local time, neither an Unspecified one.
    static std::optional<DateTime> TryParse(std::string_view text);

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind, int) : ticks_(ticks), kind_(kind) {}
    friend struct DateTimeAccess;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc, 0};

}  // namespace fox::rt
