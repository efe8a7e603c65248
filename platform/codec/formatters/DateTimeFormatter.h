#pragma once

#include <cstdint>

#include "platform/codec/Formatter.h"
#include "runtime/DateTime.h"

namespace fox::platform {

// The timestamp extension (type -1) of the time converted to UTC: timestamp 32 for whole seconds that
// fit 32 unsigned bits, timestamp 64 for seconds within 34 bits, else timestamp 96. A time read back is
// UTC.
template <>
struct Formatter<rt::DateTime> {
    static void Write(MessagePackWriter& w, const rt::DateTime& value) {
        WriteTicks(w, value.ToUniversalTime().Ticks());
    }
    static void Read(MessagePackReader& r, rt::DateTime& value) {
        value = rt::DateTime(ReadTicks(r), rt::DateTimeKind::Utc);
    }
    static void Json(JsonWriter& j, const rt::DateTime& value);  // ISO 8601 round-trip text

    static void WriteTicks(MessagePackWriter& w, std::int64_t utc_ticks);
    static std::int64_t ReadTicks(MessagePackReader& r);
};

}  // namespace fox::platform
