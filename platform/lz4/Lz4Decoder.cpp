/*
 * Decodes a raw LZ4 block through liblz4 into a buffer of exactly the declared size, after
 * checking that size against the caller's limit and both sizes against the range of int.
 */
#include "platform/lz4/Lz4Decoder.h"

#include <lz4.h>

#include <climits>
#include <string>

#include "platform/lz4/Lz4Error.h"

namespace fox::platform {

std::vector<uint8_t> Lz4DecompressBlock(std::span<const uint8_t> block, size_t expected_size,
                                        size_t max_size) {
    using Reason = Lz4Error::Reason;
    if (expected_size > max_size) {
        throw Lz4Error(Reason::OverLimit, "LZ4 block declares " + std::to_string(expected_size) +
                                              " bytes, over the limit of " + std::to_string(max_size));
    }
    // liblz4 takes int sizes.
    if (expected_size > static_cast<size_t>(INT_MAX) || block.size() > static_cast<size_t>(INT_MAX)) {
        throw Lz4Error(Reason::InputTooLarge, "LZ4 block of " + std::to_string(block.size()) +
                                                  " bytes declaring " + std::to_string(expected_size) +
                                                  " bytes is too large to decode");
    }

    std::vector<uint8_t> out(expected_size);
    // liblz4 refuses a null source even when empty; an empty output needs no storage.
    static const uint8_t kEmpty = 0;
    uint8_t empty_dst = 0;
    const char* src =
        block.empty() ? reinterpret_cast<const char*>(&kEmpty) : reinterpret_cast<const char*>(block.data());
    // Declaring 0 bytes is matched by the one-byte block 0x00, which Lz4CompressBlock makes for
    // empty input; a block of no bytes at all is malformed even then.
    char* dst = out.empty() ? reinterpret_cast<char*>(&empty_dst) : reinterpret_cast<char*>(out.data());

    // The declared size goes in as the output capacity, so a block that would expand further
    // returns a negative number instead of writing past the buffer.
    const int got =
        LZ4_decompress_safe(src, dst, static_cast<int>(block.size()), static_cast<int>(expected_size));
    if (got < 0) {
        throw Lz4Error(Reason::Malformed, "malformed LZ4 block of " + std::to_string(block.size()) +
                                              " bytes (declared size " + std::to_string(expected_size) + ")");
    }
    // Only a shorter result can differ here: with 100 bytes declared, a block that yields 60
    // throws SizeMismatch, while one that would yield 120 has already failed as Malformed.
    if (static_cast<size_t>(got) != expected_size) {
        throw Lz4Error(Reason::SizeMismatch, "LZ4 block decodes to " + std::to_string(got) +
                                                 " bytes, declared " + std::to_string(expected_size));
    }
    return out;
}

}  // namespace fox::platform
