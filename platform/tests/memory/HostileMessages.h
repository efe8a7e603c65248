#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "platform/codec/MessagePackWriter.h"

namespace fox::platform::test {

// An array32 of `count` copies of one encoded element: what a message of one-byte elements (nils,
// empty arrays) multiplies into records and container slots.
inline std::vector<std::uint8_t> RepeatedArray(size_t count, std::span<const std::uint8_t> element,
                                               std::span<const std::uint8_t> before = {}) {
    std::vector<std::uint8_t> bytes(before.begin(), before.end());
    bytes.reserve(bytes.size() + 5 + count * element.size());
    bytes.push_back(MessagePackCode::Array32);
    bytes.resize(bytes.size() + 4);
    MessagePackWriter::Store32(bytes.data() + bytes.size() - 4, static_cast<std::uint32_t>(count));
    for (size_t i = 0; i < count; ++i) bytes.insert(bytes.end(), element.begin(), element.end());
    return bytes;
}

// The compressed form of plain bytes, as the LZ4 mode sends them.
inline std::vector<std::uint8_t> Compressed(std::span<const std::uint8_t> plain) {
    std::vector<std::uint8_t> out;
    codec::AppendMessage(plain, out,
                         MessagePackSerializerOptions{}.WithCompression(MessagePackCompression::Lz4Block));
    return out;
}

}  // namespace fox::platform::test
