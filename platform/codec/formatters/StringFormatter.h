#pragma once

#include <string>

#include "platform/codec/Formatter.h"

namespace fox::platform {

// A string that cannot be null (map keys, elements declared non-null): nil fails the read. Fields of
// the original's nullable string type are rt::Nullable<std::string>.
template <>
struct Formatter<std::string> {
    static void Write(MessagePackWriter& w, const std::string& value) { w.WriteString(value); }
    static void Read(MessagePackReader& r, std::string& value) {
        std::string_view text = r.ReadStringView();
        if (text.size() > kInlineChars) r.Charge(codec::kBlockCost + text.size() + 1);
        if (value.empty()) {
            value = std::string(text);  // construct rather than assign: the common fresh-field case
        } else {
            value.assign(text.data(), text.size());
        }
    }
    static void Json(JsonWriter& j, const std::string& value) { j.String(value); }

    // What a string holds without a heap block of its own.
    static constexpr size_t kInlineChars = 15;
};

}  // namespace fox::platform
