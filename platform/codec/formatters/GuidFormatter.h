#pragma once

#include <string_view>

#include "platform/codec/Formatter.h"
#include "runtime/Guid.h"

namespace fox::platform {

// Always 38 bytes: str8 with the 36-character "D" text, lowercase (the first three groups show the
// binary form's first 4, 2 and 2 bytes little-endian). Reading takes the "D" form or the bare 32 digits.
template <>
struct Formatter<rt::Guid> {
    static void Write(MessagePackWriter& w, const rt::Guid& value) {
        std::uint8_t* p = w.GetSpan(38);
        p[0] = MessagePackCode::Str8;
        p[1] = 36;
        value.FormatTo(reinterpret_cast<char*>(p + 2));
        w.Advance(38);
    }
    static void Read(MessagePackReader& r, rt::Guid& value);
    static void Json(JsonWriter& j, const rt::Guid& value) {
        char text[36];
        value.FormatTo(text);
        j.String(std::string_view(text, 36));
    }
};

}  // namespace fox::platform
