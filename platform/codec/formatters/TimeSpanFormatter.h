#pragma once

#include "platform/codec/Formatter.h"
#include "runtime/TimeSpan.h"

namespace fox::platform {

// The span's length in 100 ns ticks, as a long.
template <>
struct Formatter<rt::TimeSpan> {
    static void Write(MessagePackWriter& w, const rt::TimeSpan& value) { w.WriteInt64(value.Ticks()); }
    static void Read(MessagePackReader& r, rt::TimeSpan& value) { value = rt::TimeSpan(r.ReadInt64()); }
    static void Json(JsonWriter& j, const rt::TimeSpan& value);  // the "c" text: [-][d.]hh:mm:ss[.fffffff]
};

}  // namespace fox::platform
