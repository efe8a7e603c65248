#pragma once

#include <cstddef>

#include "platform/codec/MessagePackReader.h"

namespace fox::platform {

enum class MessagePackCompression {
    None,
    // The LZ4 mode: plain under 64 bytes, else ext32 type 99 with the plain length and one LZ4 block.
    Lz4Block,
};

struct MessagePackSerializerOptions {
    MessagePackCompression Compression = MessagePackCompression::None;
    // Nesting bound of records and collections, on writing (cycles) and reading (hostile input).
    int MaxDepth = MessagePackReader::kDefaultMaxDepth;
    // Largest plain length a compressed message may announce; checked before anything is allocated.
    size_t MaxDecompressedLength = size_t{64} << 20;
    // Largest plain length a compressed message may announce per byte of its LZ4 block, also checked
    // first; LZ4 itself holds at most 255.
    size_t MaxCompressionRatio = 255;
    // The memory a decode may take for its plain bytes, a compressed message's buffer included.
    DecodeBudget Budget;

    MessagePackSerializerOptions WithCompression(MessagePackCompression compression) const {
        MessagePackSerializerOptions o = *this;
        o.Compression = compression;
        return o;
    }
};

}  // namespace fox::platform
