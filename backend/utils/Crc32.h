#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fox::backend {

// The CRC-32 shared with the back-end: command codes and the file storage checksum. The standard
// parameters go through the runtime's CRC-32; other ones take a table of their own.
class Crc32 {
public:
    static constexpr std::uint32_t DefaultPolynomial = 0xEDB88320u;
    static constexpr std::uint32_t DefaultSeed = 0xFFFFFFFFu;

    // 0 for the empty text; otherwise the standard CRC-32 of the text's UTF-16LE bytes.
    static std::uint32_t Compute(std::string_view text);
    static std::uint32_t Compute(std::uint32_t polynomial, std::uint32_t seed,
                                 std::span<const std::uint8_t> bytes);
};

}  // namespace fox::backend
