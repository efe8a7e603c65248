// placeholder until the peers' encoder lands
#pragma once

#include <lz4.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace fox::platform {

// Appends one raw LZ4 block of `in` to `out`; returns the block's length.
inline size_t Lz4CompressBlock(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out) {
    if (in.size() > static_cast<size_t>(LZ4_MAX_INPUT_SIZE)) throw std::length_error("LZ4 input too large");
    size_t start = out.size();
    int bound = LZ4_compressBound(static_cast<int>(in.size()));
    out.resize(start + static_cast<size_t>(bound));
    int n = LZ4_compress_default(reinterpret_cast<const char*>(in.data()), reinterpret_cast<char*>(out.data() + start),
                                 static_cast<int>(in.size()), bound);
    if (n <= 0) throw std::runtime_error("LZ4 compression failed");
    out.resize(start + static_cast<size_t>(n));
    return static_cast<size_t>(n);
}

inline std::vector<std::uint8_t> Lz4CompressBlock(std::span<const std::uint8_t> in) {
    std::vector<std::uint8_t> out;
    Lz4CompressBlock(in, out);
    return out;
}

}  // namespace fox::platform
