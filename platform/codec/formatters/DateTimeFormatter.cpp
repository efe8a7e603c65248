/*
 * Converts between tick counts and the MessagePack timestamp extension, and prints a time as ISO
 * text for JSON. WriteTicks moves the count to the 1970 epoch and picks the shortest of three
 * layouts that holds it; ReadTicks tells them apart by length, moves back to ticks and refuses
 * what falls outside the calendar. Json shares none of this: it works the date out of the value's
 * own ticks, with no conversion to UTC.
 */
#include "platform/codec/formatters/DateTimeFormatter.h"

#include <cstdio>

namespace fox::platform {
namespace {

constexpr std::int64_t kUnixEpochSeconds = rt::DateTime::UnixEpochTicks / rt::TimeSpan::TicksPerSecond;

}  // namespace

void Formatter<rt::DateTime>::WriteTicks(MessagePackWriter& w, std::int64_t ticks) {
    // Ticks are never negative, so whole seconds and the remainder come out as the peers compute them.
    std::int64_t seconds = ticks / rt::TimeSpan::TicksPerSecond - kUnixEpochSeconds;
    // The remainder is below 10,000,000, so the product is at most 999,999,900 and fits the 30
    // bits above the seconds in data64.
    std::uint32_t nanoseconds = static_cast<std::uint32_t>(ticks % rt::TimeSpan::TicksPerSecond) * 100u;
    // A time before 1970 has negative seconds, whose shift never gives 0, so it takes the 96-bit
    // layout.
    if ((seconds >> 34) == 0) {
        std::uint64_t data64 =
            (static_cast<std::uint64_t>(nanoseconds) << 34) | static_cast<std::uint64_t>(seconds);
        // The upper half is 0 only with no nanoseconds and seconds that fit 32 bits: one second
        // past the epoch gives data64 = 1 and takes six bytes.
        if ((data64 & 0xffffffff00000000ull) == 0) {
            std::uint8_t* p = w.GetSpan(6);
            p[0] = MessagePackCode::FixExt4;
            p[1] = 0xff;
            MessagePackWriter::Store32(p + 2, static_cast<std::uint32_t>(data64));
            w.Advance(6);
        } else {
            std::uint8_t* p = w.GetSpan(10);
            p[0] = MessagePackCode::FixExt8;
            p[1] = 0xff;
            MessagePackWriter::Store64(p + 2, data64);
            w.Advance(10);
        }
        return;
    }
    std::uint8_t* p = w.GetSpan(15);
    p[0] = MessagePackCode::Ext8;
    p[1] = 12;
    p[2] = 0xff;
    MessagePackWriter::Store32(p + 3, nanoseconds);
    MessagePackWriter::Store64(p + 7, static_cast<std::uint64_t>(seconds));
    w.Advance(15);
}

std::int64_t Formatter<rt::DateTime>::ReadTicks(MessagePackReader& r) {
    ExtensionHeader h = r.ReadExtensionHeader();
    if (h.type != MessagePackCode::TimestampExtension)
        r.ThrowInvalid("Invalid Timestamp: extension type " + std::to_string(h.type));
    std::span<const std::uint8_t> data = r.ReadRaw(h.length);
    std::int64_t seconds;
    std::uint32_t nanoseconds;
    switch (h.length) {
        case 4:
            seconds = MessagePackReader::Load32(data.data());
            nanoseconds = 0;
            break;
        case 8: {
            std::uint64_t data64 = MessagePackReader::Load64(data.data());
            nanoseconds = static_cast<std::uint32_t>(data64 >> 34);
            seconds = static_cast<std::int64_t>(data64 & 0x3ffffffffull);
            break;
        }
        case 12:
            nanoseconds = MessagePackReader::Load32(data.data());
            seconds = static_cast<std::int64_t>(MessagePackReader::Load64(data.data() + 4));
            break;
        default: r.ThrowInvalid("Invalid Timestamp: " + std::to_string(h.length) + " data bytes");
    }
    // The original added seconds and ticks to the epoch and failed outside its calendar range.
    constexpr std::int64_t kMinSeconds = -kUnixEpochSeconds;
    constexpr std::int64_t kMaxSeconds =
        rt::DateTime::MaxTicks / rt::TimeSpan::TicksPerSecond - kUnixEpochSeconds;
    // Must come before the multiplication below, which the 64-bit seconds of the long layout could
    // overflow.
    if (seconds < kMinSeconds || seconds > kMaxSeconds) r.ThrowInvalid("Timestamp out of the DateTime range");
    // Nanoseconds short of a full tick are cut off: 250 become 2 ticks.
    std::int64_t ticks = (seconds + kUnixEpochSeconds) * rt::TimeSpan::TicksPerSecond + nanoseconds / 100u;
    // The nanosecond field can hold more than a second, so the sum can pass the end even when the
    // seconds alone did not.
    if (ticks > rt::DateTime::MaxTicks) r.ThrowInvalid("Timestamp out of the DateTime range");
    return ticks;
}

void Formatter<rt::DateTime>::Json(JsonWriter& j, const rt::DateTime& value) {
    // Civil date of the day (proleptic Gregorian, era-based conversion from 0000-03-01).
    std::int64_t ticks = value.Ticks();
    std::int64_t days = ticks / rt::TimeSpan::TicksPerDay;  // since 0001-01-01
    std::int64_t rest = ticks % rt::TimeSpan::TicksPerDay;
    // Counts days from 0000-03-01, so that the leap day ends its year. Day 0 gives z = 306, yoe =
    // 0, doy = 306, mp = 10, d = 1 and m = 1, which the year step below turns into 0001-01-01.
    std::int64_t z = days - 719162 + 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t y = yoe + era * 400;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next calendar year.
    if (m <= 2) ++y;
    std::int64_t secs = rest / rt::TimeSpan::TicksPerSecond;
    std::int64_t frac = rest % rt::TimeSpan::TicksPerSecond;
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%07lld%s",
                  static_cast<long long>(y), static_cast<long long>(m), static_cast<long long>(d),
                  static_cast<long long>(secs / 3600), static_cast<long long>(secs / 60 % 60),
                  static_cast<long long>(secs % 60), static_cast<long long>(frac),
                  value.Kind() == rt::DateTimeKind::Utc ? "Z" : "");
    j.String(text);
}

}  // namespace fox::platform
