#pragma once

#include "platform/codec/Formatter.h"
#include "runtime/Decimal.h"

namespace fox::platform {

// A string: the number's invariant text with the trailing zeros of its scale (2.50 stays "2.50").
// A text that does not parse as a number fails the read.
template <>
struct Formatter<rt::Decimal> {
    static void Write(MessagePackWriter& w, const rt::Decimal& value) { w.WriteString(value.ToString()); }
    static void Read(MessagePackReader& r, rt::Decimal& value);
    static void Json(JsonWriter& j, const rt::Decimal& value) { j.String(value.ToString()); }
};

}  // namespace fox::platform
