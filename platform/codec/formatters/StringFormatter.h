#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/codec/Formatter.h"

namespace fox::platform {

// A string that cannot be null (map keys, elements declared non-null): nil fails the read. Fields of
// the original's nullable string type are rt::Nullable<std::string>.
template <>
struct Formatter<std::string> {
    static void Write(MessagePackWriter& w, const std::string& value) { w.WriteString(value); }
    static void Read(MessagePackReader& r, std::string& value) {
        std::string_view text = ReadView(r);
        if (value.capacity() == std::string().capacity()) {  // no heap block to reuse
            // A fresh field is built in place at its exact size: assigning would allocate twice the
            // inline size for a text just past it, and a temporary would cost a move.
            std::destroy_at(&value);
            try {
                std::construct_at(&value, text.data(), text.size());
            } catch (...) {
                std::construct_at(&value);
                throw;
            }
        } else {
            value.assign(text.data(), text.size());
        }
    }
    // The text, its block charged to the decode budget, for readers that build the string in place.
    static std::string_view ReadView(MessagePackReader& r) {
        std::string_view text = r.ReadStringView();
        if (text.size() > kInlineChars) r.Charge(codec::kBlockCost + text.size() + 1);
        return text;
    }
    static void Json(JsonWriter& j, const std::string& value) { j.String(value); }

    // What a string holds without a heap block of its own.
    static constexpr size_t kInlineChars = 15;
};

}  // namespace fox::platform
