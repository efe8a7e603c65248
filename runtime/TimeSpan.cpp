#include "runtime/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "runtime/Culture.h"
#include "runtime/FormatException.h"

namespace fox::rt {

namespace {

constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";

TimeSpan Interval(double value, int64_t millisPerUnit) {
    if (std::isnan(value))
        throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    const double millis = value * static_cast<double>(millisPerUnit) + (value >= 0 ? 0.5 : -0.5);
    if (millis > static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond) ||
        millis < static_cast<double>(INT64_MIN / TimeSpan::TicksPerMillisecond))
        throw std::overflow_error(kTooLong);
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

void AppendPadded(std::string& out, int64_t value, int digits) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < digits) out.append(static_cast<size_t>(digits) - s.size(), '0');
    out += s;
}

int RepeatCount(std::string_view f, size_t pos) {
    size_t end = pos + 1;
    while (end < f.size() && f[end] == f[pos]) ++end;
    return static_cast<int>(end - pos);
}

std::string FormatCustom(const TimeSpan& t, std::string_view f) {
    // Magnitudes only: a custom format never writes the sign (the original needs "\-" for that).
    const int64_t ticks = t.Ticks();
    const uint64_t mag = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t day = mag / TimeSpan::TicksPerDay;
    const uint64_t time = mag % TimeSpan::TicksPerDay;
    const int hours = static_cast<int>(time / TimeSpan::TicksPerHour % 24);
    const int minutes = static_cast<int>(time / TimeSpan::TicksPerMinute % 60);
    const int seconds = static_cast<int>(time / TimeSpan::TicksPerSecond % 60);
    const int64_t fraction = static_cast<int64_t>(time % TimeSpan::TicksPerSecond);
    std::string out;
    for (size_t i = 0; i < f.size();) {
        const char ch = f[i];
        int n = 1;
        switch (ch) {
            case 'h':
            case 'm':
            case 's': {
                n = RepeatCount(f, i);
                if (n > 2) throw FormatException();
                AppendPadded(out, ch == 'h' ? hours : ch == 'm' ? minutes : seconds, n);
                break;
            }
            case 'd':
                n = RepeatCount(f, i);
                if (n > 8) throw FormatException();
                AppendPadded(out, static_cast<int64_t>(day), n);
                break;
            case 'f':
            case 'F': {
                n = RepeatCount(f, i);
                if (n > 7) throw FormatException();
                int64_t frac = fraction;
                for (int k = n; k < 7; ++k) frac /= 10;
                if (ch == 'f') {
                    AppendPadded(out, frac, n);
                } else {
                    int digits = n;
                    while (digits > 0 && frac % 10 == 0) {
                        frac /= 10;
                        --digits;
                    }
                    if (digits > 0) AppendPadded(out, frac, digits);
                }
                break;
            }
            case '\'':
            case '"': {
                const size_t close = f.find(ch, i + 1);
                if (close == std::string_view::npos) throw FormatException();
                out.append(f.substr(i + 1, close - i - 1));
                n = static_cast<int>(close - i + 1);
                break;
            }
            case '\\':
                if (i + 1 >= f.size()) throw FormatException();
                out.push_back(f[i + 1]);
                n = 2;
                break;
            case '%':
                if (i + 1 >= f.size() || f[i + 1] == '%') throw FormatException();
                out += FormatCustom(t, f.substr(i + 1, 1));
                n = 2;
                break;
            default: throw FormatException();  // literals must be quoted or escaped
        }
        i += static_cast<size_t>(n);
    }
    return out;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    const __int128 ms = (static_cast<__int128>(days) * 3600 * 24 + static_cast<__int128>(hours) * 3600 +
                         static_cast<__int128>(minutes) * 60 + seconds) *
                            1000 +
                        milliseconds;
    const __int128 ticks = ms * TicksPerMillisecond;
    if (ticks > INT64_MAX || ticks < INT64_MIN) throw std::out_of_range(kTooLong);
    ticks_ = static_cast<int64_t>(ticks);
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1000);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000);
}
TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000);
}

// The original multiplies by the reciprocal constants; dividing would differ in the last bit.
double TimeSpan::TotalDays() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerDay);
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerHour);
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerSecond);
}
double TimeSpan::TotalMilliseconds() const {
    const double ms = static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
    constexpr double kMax = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    constexpr double kMin = static_cast<double>(INT64_MIN / TicksPerMillisecond);
    return ms > kMax ? kMax : ms < kMin ? kMin : ms;
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN)
        throw std::overflow_error(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN)
        throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t r;
    if (__builtin_add_overflow(ticks_, other.ticks_, &r)) throw std::overflow_error(kTooLong);
    return TimeSpan(r);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t r;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &r)) throw std::overflow_error(kTooLong);
    return TimeSpan(r);
}

std::string TimeSpan::ToString() const {
    return ToString("c", Culture::Invariant());
}

std::string TimeSpan::ToString(std::string_view format) const {
    return ToString(format, Culture::Invariant());
}

std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const {
    const bool standard =
        format.empty() ||
        (format.size() == 1 && std::string_view("ctTgG").find(format[0]) != std::string_view::npos);
    if (!standard) {
        if (format.size() == 1) throw FormatException();
        return FormatCustom(*this, format);
    }
    const char kind = format.empty() ? 'c' : (format[0] == 't' || format[0] == 'T') ? 'c' : format[0];
    const uint64_t mag = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    const uint64_t day = mag / TicksPerDay;
    const uint64_t time = mag % TicksPerDay;
    const int64_t fraction = static_cast<int64_t>(time % TicksPerSecond);
    std::string out;
    if (ticks_ < 0) out.push_back('-');
    if (kind == 'c') {
        if (day != 0) out += std::to_string(day) + ".";
        AppendPadded(out, static_cast<int64_t>(time / TicksPerHour % 24), 2);
    } else if (kind == 'g') {
        if (day != 0) out += std::to_string(day) + ":";
        out += std::to_string(time / TicksPerHour % 24);
    } else {  // 'G'
        out += std::to_string(day) + ":";
        AppendPadded(out, static_cast<int64_t>(time / TicksPerHour % 24), 2);
    }
    out.push_back(':');
    AppendPadded(out, static_cast<int64_t>(time / TicksPerMinute % 60), 2);
    out.push_back(':');
    AppendPadded(out, static_cast<int64_t>(time / TicksPerSecond % 60), 2);
    if (kind == 'c') {
        if (fraction != 0) {
            out.push_back('.');
            AppendPadded(out, fraction, 7);
        }
    } else if (kind == 'G') {
        out += culture.decimal_separator;
        AppendPadded(out, fraction, 7);
    } else if (fraction != 0) {
        std::string digits;
        AppendPadded(digits, fraction, 7);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        out += culture.decimal_separator + digits;
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    size_t pos = 0;
    auto number = [&](int maxDigits, int64_t& value) {
        const size_t start = pos;
        value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (static_cast<int>(pos - start) >= maxDigits) return false;
            value = value * 10 + (text[pos] - '0');
            ++pos;
        }
        return pos > start;
    };
    int64_t first = 0;
    if (!number(8, first)) return std::nullopt;
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    bool daysGiven = false;
    if (pos == text.size()) {
        days = first;  // days alone
    } else {
        if (text[pos] == '.') {
            days = first;
            daysGiven = true;
            ++pos;
            if (!number(2, hours)) return std::nullopt;
        } else {
            hours = first;
        }
        if (pos >= text.size() || text[pos] != ':') return std::nullopt;
        ++pos;
        if (!number(2, minutes)) return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!number(2, seconds)) return std::nullopt;
            if (pos < text.size() && text[pos] == ':') {
                if (daysGiven) return std::nullopt;
                days = hours;  // d:h:m:s
                hours = minutes;
                minutes = seconds;
                ++pos;
                if (!number(2, seconds)) return std::nullopt;
            }
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                const size_t start = pos;
                if (!number(7, fraction)) return std::nullopt;
                for (size_t k = pos - start; k < 7; ++k) fraction *= 10;
            }
        }
        if (pos != text.size()) return std::nullopt;
        if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    }
    const __int128 ticks = static_cast<__int128>(days) * TicksPerDay + hours * TicksPerHour +
                           minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    if (ticks > INT64_MAX) return std::nullopt;
    return TimeSpan(negative ? -static_cast<int64_t>(ticks) : static_cast<int64_t>(ticks));
}

}  // namespace fox::rt
