#pragma once

#include <cstdint>
#include <vector>

#include "platform/codec/Formatter.h"
#include "runtime/Nullable.h"

namespace fox::platform {

// A byte array: bin 8/16/32. (A list of byte integers is ByteList, which the sequence formatter writes.)
template <>
struct Formatter<rt::Bytes> {
    static void Write(MessagePackWriter& w, const rt::Bytes& value) { w.WriteBinary(value); }
    static void Read(MessagePackReader& r, rt::Bytes& value) {
        std::span<const std::uint8_t> bytes = r.ReadBinary();
        if (!bytes.empty()) r.Charge(codec::kBlockCost + bytes.size());
        value.assign(bytes.begin(), bytes.end());
    }
    static void Json(JsonWriter& j, const rt::Bytes& value);  // Base64 text
};

}  // namespace fox::platform
