/*
 * Implements a calendar date and time as a count of 100-nanosecond ticks since 1 January of year
 * 1, plus a kind that says whether the reading is UTC, local or unspecified. Constructors and the
 * parser turn calendar fields into ticks, and SplitDate turns ticks back into fields for the
 * getters and formatters. Arithmetic works on ticks and throws when the result leaves the years 1
 * to 9999, while conversions between UTC and local time clamp instead. ToString maps one-letter
 * formats to culture patterns, which FormatCustom then interprets.
 */
#include "runtime/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "runtime/Culture.h"
#include "runtime/FormatException.h"

namespace fox::rt {

namespace {

// Days before each month, with the year's length as the last entry. Month m has days[m] - days[m -
// 1] days, for example 59 - 31 = 28 for February.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// One past the last whole millisecond in range, used as an exclusive bound in both directions.
constexpr int64_t kMaxMillis = DateTime::MaxTicks / TimeSpan::TicksPerMillisecond + 1;
constexpr const char* kArithmetic = "The added or subtracted value results in an un-representable DateTime.";

int64_t DateToTicks(int year, int month, int day) {
    // The range tests come before IsLeapYear and the table lookups, so an invalid year or month
    // cannot index outside the tables.
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12) {
        const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
        if (day >= 1 && day <= days[month] - days[month - 1]) {
            const int64_t y = year - 1;
            // Counts the whole days before the date. For 1 March 2024, y is 2023: 738395 + 505 -
            // 20 + 5 + 60 + 0 = 738945.
            const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
            return n * TimeSpan::TicksPerDay;
        }
    }
    throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
}

int64_t TimeToTicks(int hour, int minute, int second) {
    // Second 60 is refused, so a leap second has no representation here.
    if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60)
        return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
               second * TimeSpan::TicksPerSecond;
    throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
}

struct DateParts {
    int year, month, day, dayOfYear;
};

// Undoes DateToTicks by peeling off blocks of 400 years (146097 days), 100 years (36524), 4 years
// (1461) and single years (365). The time of day is dropped by the first division.
DateParts SplitDate(int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / 146097;
    n -= y400 * 146097;
    int y100 = n / 36524;
    // The last day of a 400-year block, n = 146096, divides to 4 because that block has one extra
    // leap day; it belongs to the fourth century, index 3.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int y4 = n / 1461;
    n -= y4 * 1461;
    int y1 = n / 365;
    // Likewise day 1460 of a four-year block is 31 December of its leap year, not the start of a
    // fifth year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    // The fourth year of a block is a leap year unless it closes a century (y4 is 24), and then
    // only if it also closes the 400 years. So 1900 (y100 = 2) is not leap and 2000 (y100 = 3) is.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 31 days, so n / 32 gives a month that is never too late, and the
    // loop moves it forward. In a leap year n = 60 starts at month 2, steps to 3 as 60 >= 60, and
    // yields 1 March.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    return {y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, m, n - days[m - 1] + 1, n + 1};
}

// Division that rounds down, where C++ rounds towards zero: -15 by 10 gives -2, not -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Offset of local time from UTC, in seconds, at a UTC instant given in ticks.
int64_t LocalOffsetSecondsAtUtc(int64_t utcTicks) {
    // Rounding down keeps an instant before 1970 with a fraction of a second inside its own
    // second.
    const std::time_t t =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm tm{};
    // If the system cannot convert the instant, local time is treated as equal to UTC.
    if (localtime_r(&t, &tm) == nullptr) return 0;
    return tm.tm_gmtoff;
}

// Near either end of the range a UTC offset could push the ticks outside it; the conversions pin
// the result to the limit rather than throw.
int64_t Clamp(int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

DateTime AddMillisRounded(const DateTime& d, double value, int64_t scale) {
    // The half makes the later truncating cast round to the nearest millisecond, halves away from
    // zero: 2.6 becomes 3.1 and then 3, and -2.6 becomes -3. Adding 0.4 ms therefore changes
    // nothing.
    const double millis = value * static_cast<double>(scale) + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated "in range" test so that NaN, which fails both comparisons, is refused
    // too. This has to precede the cast, which is undefined for values that do not fit.
    if (!(millis > static_cast<double>(-kMaxMillis) && millis < static_cast<double>(kMaxMillis)))
        throw std::out_of_range("Value to add was out of range.");
    return d.AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// digits is a minimum width: 7 at width 2 gives "07", but 123 at width 2 stays "123". Callers pass
// non-negative values, since zeros would otherwise land before the minus sign.
void AppendPadded(std::string& out, int64_t value, int digits) {
    const std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < digits) out.append(static_cast<size_t>(digits) - s.size(), '0');
    out += s;
}

int RepeatCount(std::string_view f, size_t pos) {
    size_t end = pos + 1;
    while (end < f.size() && f[end] == f[pos]) ++end;
    return static_cast<int>(end - pos);
}

// Month names take the genitive form when the format also writes a day number.
bool UsesGenitive(std::string_view f) {
    // Quoted and escaped characters are skipped because a 'd' there is plain text. Runs of three
    // or more are day names, not numbers, so "dddd MMMM" keeps the nominative while "d MMMM" does
    // not.
    for (size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '\'' || c == '"') {
            const size_t close = f.find(c, i + 1);
            if (close == std::string_view::npos) return false;
            i = close;
        } else if (c == '\\') {
            ++i;
        } else if (c == 'd') {
            const int n = RepeatCount(f, i);
            if (n <= 2) return true;
            i += static_cast<size_t>(n) - 1;
        }
    }
    return false;
}

void AppendOffset(std::string& out, int64_t offsetSeconds, int tokens) {
    out.push_back(offsetSeconds >= 0 ? '+' : '-');
    // The sign is already written, so hours and minutes come from the magnitude. For 19800
    // seconds, one token gives "+5", two give "+05" and three give "+05:30".
    const int64_t mag = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    const int64_t hours = mag / 3600, minutes = mag / 60 % 60;
    if (tokens <= 1) {
        out += std::to_string(hours);
    } else {
        AppendPadded(out, hours, 2);
        if (tokens >= 3) {
            out.push_back(':');
            AppendPadded(out, minutes, 2);
        }
    }
}

int64_t OffsetFor(const DateTime& d) {
    // Answered here because LocalUtcOffset would return the device's offset at that instant even
    // for a UTC value.
    if (d.Kind() == DateTimeKind::Utc) return 0;
    return d.LocalUtcOffset().Ticks() / TimeSpan::TicksPerSecond;
}

// Reads the pattern one run of equal characters at a time. Each case appends its text and leaves
// in n how many pattern characters it used; cases that treat characters singly reset n to 1.
std::string FormatCustom(const DateTime& d, std::string_view f, const Culture& c) {
    std::string out;
    const DateParts date = SplitDate(d.Ticks());
    // Decided once for the whole pattern, since the day number may stand after the month.
    const bool genitive = f.find('M') != std::string_view::npos && UsesGenitive(f);
    for (size_t i = 0; i < f.size();) {
        const char ch = f[i];
        int n = RepeatCount(f, i);
        switch (ch) {
            case 'g': out += "A.D."; break;
            case 'h': {
                const int h = d.Hour() % 12;
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                AppendPadded(out, h == 0 ? 12 : h, std::min(n, 2));
                break;
            }
            case 'H': AppendPadded(out, d.Hour(), std::min(n, 2)); break;
            case 'm': AppendPadded(out, d.Minute(), std::min(n, 2)); break;
            case 's': AppendPadded(out, d.Second(), std::min(n, 2)); break;
            case 'f':
            case 'F': {
                // A tick is a ten-millionth of a second, so there are at most seven fractional
                // digits to write.
                if (n > 7) throw FormatException();
                int64_t frac = d.Ticks() % TimeSpan::TicksPerSecond;
                // Cuts the extra digits without rounding: 1234567 with three tokens becomes 123.
                for (int k = n; k < 7; ++k) frac /= 10;
                if (ch == 'f') {
                    AppendPadded(out, frac, n);
                } else {
                    int digits = n;
                    // 'F' also drops trailing zeros. A fraction of 1200000 under "FFF" is first
                    // 120, then 12 with two digits left.
                    while (digits > 0 && frac % 10 == 0) {
                        frac /= 10;
                        --digits;
                    }
                    if (digits > 0)
                        AppendPadded(out, frac, digits);
                    else if (!out.empty() && out.back() == '.')
                        out.pop_back();  // no dangling separator for a whole second
                }
                break;
            }
            case 't': {
                const std::string& designator = d.Hour() < 12 ? c.am_designator : c.pm_designator;
                if (n == 1) {
                    // The designator may be empty, as in the Russian culture, so its first
                    // character is read only after this check.
                    if (!designator.empty()) out.push_back(designator[0]);
                } else {
                    out += designator;
                }
                break;
            }
            case 'd':
                if (n <= 2)
                    AppendPadded(out, date.day, n);
                else if (n == 3)
                    out += c.abbreviated_day_names[static_cast<size_t>(d.DayOfWeek())];
                else
                    out += c.day_names[static_cast<size_t>(d.DayOfWeek())];
                break;
            case 'M':
                if (n <= 2)
                    AppendPadded(out, date.month, n);
                else if (n == 3)
                    out += c.abbreviated_month_names[static_cast<size_t>(date.month - 1)];
                else
                    out += (genitive ? c.month_genitive_names
                                     : c.month_names)[static_cast<size_t>(date.month - 1)];
                break;
            case 'y':
                // One or two tokens give the year within its century, so 2005 is "5" or "05";
                // longer runs give the full year, zero-padded to the run's length.
                if (n <= 2)
                    AppendPadded(out, date.year % 100, n);
                else
                    AppendPadded(out, date.year, n);
                break;
            case 'z': AppendOffset(out, OffsetFor(d), n); break;
            case 'K':
                // Each 'K' stands alone. It writes "Z" for UTC, an offset such as "+03:00" for
                // local time, and nothing for an unspecified kind.
                n = 1;
                if (d.Kind() == DateTimeKind::Utc)
                    out.push_back('Z');
                else if (d.Kind() == DateTimeKind::Local)
                    AppendOffset(out, OffsetFor(d), 3);
                break;
            case ':':
                // One separator per colon, and the culture's text may differ from the pattern's
                // character.
                n = 1;
                out += c.time_separator;
                break;
            case '/':
                n = 1;
                out += c.date_separator;
                break;
            case '\'':
            case '"': {
                size_t j = i + 1;
                for (; j < f.size() && f[j] != ch; ++j) {
                    // Inside quotes a backslash makes the next character literal, so an escaped
                    // quote does not end the text.
                    if (f[j] == '\\' && j + 1 < f.size()) ++j;
                    out.push_back(f[j]);
                }
                if (j >= f.size()) throw FormatException();
                // Counts both quotes: 'GMT' uses five pattern characters.
                n = static_cast<int>(j - i + 1);
                break;
            }
            case '%':
                // '%' lets a single letter be a custom pattern, since ToString reads a
                // one-character format as a standard one. "%d" gives the day number, while "d"
                // gives the short date. Only one character is passed on, so the recursion goes one
                // level deep.
                if (i + 1 >= f.size() || f[i + 1] == '%') throw FormatException();
                out += FormatCustom(d, f.substr(i + 1, 1), c);
                n = 2;
                break;
            case '\\':
                if (i + 1 >= f.size()) throw FormatException();
                out.push_back(f[i + 1]);
                n = 2;
                break;
            default:
                out.push_back(ch);
                n = 1;
                break;
        }
        i += static_cast<size_t>(n);
    }
    return out;
}

std::string RoundTrip(const DateTime& d) {
    const DateParts p = SplitDate(d.Ticks());
    std::string out;
    // 33 is the longest usual result: date, 'T', time, seven fractional digits and a six-character
    // offset.
    out.reserve(33);
    AppendPadded(out, p.year, 4);
    out.push_back('-');
    AppendPadded(out, p.month, 2);
    out.push_back('-');
    AppendPadded(out, p.day, 2);
    out.push_back('T');
    AppendPadded(out, d.Hour(), 2);
    out.push_back(':');
    AppendPadded(out, d.Minute(), 2);
    out.push_back(':');
    AppendPadded(out, d.Second(), 2);
    out.push_back('.');
    // All seven digits are written, zeros included, so no tick is lost in the text.
    AppendPadded(out, d.Ticks() % TimeSpan::TicksPerSecond, 7);
    if (d.Kind() == DateTimeKind::Utc)
        out.push_back('Z');
    else if (d.Kind() == DateTimeKind::Local)
        AppendOffset(out, OffsetFor(d), 3);
    return out;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond >= 1000)
        throw std::out_of_range("Valid values are between 0 and 999, inclusive.");
    ticks_ += millisecond * TimeSpan::TicksPerMillisecond;
    if (ticks_ > MaxTicks)
        throw std::out_of_range(
            "Combination of arguments to the DateTime constructor is out of the legal range.");
}

DateTime DateTime::UtcNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds divided by 100 are ticks; the sum below moves them from the 1970 epoch to year
    // 1.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime(ticks + UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

int DateTime::Year() const {
    return SplitDate(ticks_).year;
}
int DateTime::Month() const {
    return SplitDate(ticks_).month;
}
int DateTime::Day() const {
    return SplitDate(ticks_).day;
}
int DateTime::DayOfYear() const {
    return SplitDate(ticks_).dayOfYear;
}

DateTime DateTime::Date() const {
    // Removing the remainder of a day leaves midnight of the same date, with the kind kept.
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, 0);
}

DateTime DateTime::AddTicks(int64_t value) const {
    // Compares with the room left on each side rather than adding first, so a huge value cannot
    // overflow the sum.
    if (value > MaxTicks - ticks_ || value < -ticks_) throw std::out_of_range(kArithmetic);
    return DateTime(ticks_ + value, kind_, 0);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddMillisRounded(*this, value, 1);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddMillisRounded(*this, value, 1000);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddMillisRounded(*this, value, 60'000);
}
DateTime DateTime::AddHours(double value) const {
    return AddMillisRounded(*this, value, 3'600'000);
}
DateTime DateTime::AddDays(double value) const {
    // A day is always 86,400,000 ms, so a local value keeps its clock reading even across a
    // daylight-saving change.
    return AddMillisRounded(*this, value, 86'400'000);
}

TimeSpan DateTime::LocalUtcOffset() const {
    if (kind_ != DateTimeKind::Local)
        return TimeSpan(LocalOffsetSecondsAtUtc(ticks_) * TimeSpan::TicksPerSecond);
    // A local reading: find the UTC instant that shows it (a repeated hour takes the later offset).
    const int64_t guess = LocalOffsetSecondsAtUtc(ticks_);
    // The guess reads local ticks as if they were UTC and can be wrong near a clock change. In a
    // zone going from +1 to +2 at 01:00 UTC, local 01:30 first looks up 01:30 UTC and gets +2; the
    // second look, at 23:30 UTC the day before, gives the right +1.
    const int64_t offset = LocalOffsetSecondsAtUtc(ticks_ - guess * TimeSpan::TicksPerSecond);
    return TimeSpan(offset * TimeSpan::TicksPerSecond);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // Whatever is not UTC is taken as a local reading, so an unspecified value is relabelled
    // before its offset is looked up.
    const DateTime local(ticks_, DateTimeKind::Local, 0);
    return DateTime(Clamp(ticks_ - local.LocalUtcOffset().Ticks()), DateTimeKind::Utc, 0);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // Here an unspecified value is taken as UTC, the opposite of ToUniversalTime, so converting
    // one back and forth need not return the same ticks.
    return DateTime(Clamp(ticks_ + LocalOffsetSecondsAtUtc(ticks_) * TimeSpan::TicksPerSecond),
                    DateTimeKind::Local, 0);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t kMax = MaxTicks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
    // Checked before the multiplication below, which could otherwise overflow.
    if (seconds < kMin || seconds > kMax)
        throw std::out_of_range("Valid values are between -62135596800 and 253402300799, inclusive.");
    return DateTime(seconds * TimeSpan::TicksPerSecond + UnixEpochTicks, DateTimeKind::Utc, 0);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t kMax =
        MaxTicks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    if (milliseconds < kMin || milliseconds > kMax)
        throw std::out_of_range("Valid values are between -62135596800000 and 253402300799999, inclusive.");
    return DateTime(milliseconds * TimeSpan::TicksPerMillisecond + UnixEpochTicks, DateTimeKind::Utc, 0);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    const int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    // Both sides are divided before subtracting. Ticks are never negative, so this rounds down:
    // half a second before 1970 gives -1, where subtracting first would give 0. An unspecified
    // value counts as UTC here.
    return utc / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    const int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    return utc / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

std::string DateTime::ToString() const {
    return ToString("G", Culture::Invariant());
}

std::string DateTime::ToString(std::string_view format) const {
    return ToString(format, Culture::Invariant());
}

std::string DateTime::ToString(std::string_view format, const Culture& c) const {
    if (format.empty()) format = "G";
    // Any length other than one is a custom pattern; a single character selects one of the
    // standard forms below.
    if (format.size() != 1) return FormatCustom(*this, format, c);
    // The fixed interchange formats below use the invariant culture, so their names stay English
    // whatever c is.
    const Culture& inv = Culture::Invariant();
    switch (format[0]) {
        case 'd': return FormatCustom(*this, c.short_date_pattern, c);
        case 'D': return FormatCustom(*this, c.long_date_pattern, c);
        case 'f': return FormatCustom(*this, c.long_date_pattern + " " + c.short_time_pattern, c);
        case 'F': return FormatCustom(*this, c.full_date_time_pattern, c);
        case 'g': return FormatCustom(*this, c.short_date_pattern + " " + c.short_time_pattern, c);
        case 'G': return FormatCustom(*this, c.short_date_pattern + " " + c.long_time_pattern, c);
        case 'm':
        case 'M': return FormatCustom(*this, c.month_day_pattern, c);
        case 'o':
        case 'O': return RoundTrip(*this);
        case 'r':
        case 'R':
            // The pattern ends in a literal "GMT", so a local value is converted first; other
            // kinds are written as they stand.
            return FormatCustom(kind_ == DateTimeKind::Local ? ToUniversalTime() : *this,
                                "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", inv);
        case 's': return FormatCustom(*this, "yyyy'-'MM'-'dd'T'HH':'mm':'ss", inv);
        case 't': return FormatCustom(*this, c.short_time_pattern, c);
        case 'T': return FormatCustom(*this, c.long_time_pattern, c);
        case 'u': return FormatCustom(*this, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'", inv);
        case 'U': return FormatCustom(ToUniversalTime(), c.full_date_time_pattern, c);
        case 'y':
        case 'Y': return FormatCustom(*this, c.year_month_pattern, c);
        default: throw FormatException();
    }
}

// Accepts "2024-03-01" and "3/1/2024" (month first), each with an optional time, and returns
// nullopt for malformed text instead of throwing.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    auto isSpace = [](char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    size_t pos = 0;
    // Reads up to maxCount digits and succeeds if there were at least minCount. Callers allow four
    // at most, so value cannot overflow.
    auto digits = [&](size_t minCount, size_t maxCount, int& value) {
        const size_t start = pos;
        value = 0;
        while (pos < text.size() && pos - start < maxCount && text[pos] >= '0' && text[pos] <= '9')
            value = value * 10 + (text[pos++] - '0');
        return pos - start >= minCount;
    };
    auto expect = [&](char ch) {
        if (pos < text.size() && text[pos] == ch) {
            ++pos;
            return true;
        }
        return false;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    bool iso;
    // A dash at index 4 can only follow a four-digit year, so it selects the ISO form.
    if (text.size() >= 5 && text[4] == '-') {
        iso = true;
        if (!digits(4, 4, year) || !expect('-') || !digits(2, 2, month) || !expect('-') || !digits(2, 2, day))
            return std::nullopt;
    } else {
        iso = false;
        if (!digits(1, 2, month) || !expect('/') || !digits(1, 2, day) || !expect('/') || !digits(4, 4, year))
            return std::nullopt;
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    int64_t offsetSeconds = 0;
    bool hasOffset = false;
    // A date alone is complete and means midnight.
    if (pos < text.size()) {
        if (!(expect('T') || expect(' '))) return std::nullopt;
        if (!digits(1, 2, hour) || !expect(':') || !digits(2, 2, minute)) return std::nullopt;
        // Seconds may be left out, but once the colon is there two digits must follow.
        if (expect(':') && !digits(2, 2, second)) return std::nullopt;
        if (expect('.')) {
            const size_t start = pos;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                // Digits after the seventh are consumed but ignored, since they are finer than a
                // tick.
                if (pos - start < 7) fraction = fraction * 10 + (text[pos] - '0');
                ++pos;
            }
            if (pos == start) return std::nullopt;
            // Scales short fractions to ticks: ".5" becomes 5000000.
            for (size_t k = pos - start; k < 7; ++k) fraction *= 10;
        }
        // A zone is read only after an ISO date; after a slash date it remains as leftover text
        // and fails the check below.
        if (iso && expect('Z')) {
            kind = DateTimeKind::Utc;
        } else if (iso && pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            const bool negative = text[pos++] == '-';
            int oh = 0, om = 0;
            if (!digits(2, 2, oh) || !expect(':') || !digits(2, 2, om) || oh > 14 || om > 59)
                return std::nullopt;
            offsetSeconds = (oh * 3600 + om * 60) * (negative ? -1 : 1);
            hasOffset = true;
        }
        if (pos != text.size()) return std::nullopt;
    }
    // The digits were checked for form only. The constructor throws for values such as 30 February
    // or hour 24, and the handler turns that into nullopt.
    try {
        DateTime d(year, month, day, hour, minute, second, kind);
        d.ticks_ += fraction;
        if (hasOffset) {
            // The offset is how far the text runs ahead of UTC, so it is subtracted: 10:00+03:00
            // is 07:00 UTC. The result is then returned as the device's local time, not in the
            // offset of the text.
            const int64_t utc = d.ticks_ - offsetSeconds * TimeSpan::TicksPerSecond;
            if (utc < 0 || utc > MaxTicks) return std::nullopt;
            return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
        }
        return d;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace fox::rt
