#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fox::platform {

// Largest input one LZ4 block can hold (liblz4's LZ4_MAX_INPUT_SIZE).
inline constexpr size_t kLz4MaxInputSize = 0x7E000000;

// Worst-case size of the block Lz4CompressBlock makes for n input bytes.
constexpr size_t Lz4CompressBound(size_t n) {
    return n + n / 255 + 16;
}

// Encodes `in` as one raw LZ4 block, byte for byte as the back-end's encoder does: the state hash
// covers compressed bytes, so any other (valid) encoding would fail the control hash. Never use a
// different LZ4 encoder for data that is hashed or sent. Throws Lz4Error for inputs over
// kLz4MaxInputSize.
std::vector<uint8_t> Lz4CompressBlock(std::span<const uint8_t> in);

// Appends the block to `out` and returns the number of bytes appended. `out` grows to hold the
// worst case once, then is cut back to what was written.
size_t Lz4CompressBlock(std::span<const uint8_t> in, std::vector<uint8_t>& out);

}  // namespace fox::platform
