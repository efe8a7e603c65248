/*
 * Drains a stream into a byte vector, chunk by chunk.
 */
#include "core/utils/BinaryUtils.h"

#include <array>

namespace fox::core {

std::vector<uint8_t> BinaryUtils::ReadAllBytes(std::istream& reader) {
    std::vector<uint8_t> out;
    std::array<char, 4096> chunk{};
    while (true) {
        reader.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read may be short: 5000 bytes arrive as 4096, then 904, then 0.
        const std::streamsize got = reader.gcount();
        if (got <= 0) break;
        out.insert(out.end(), chunk.begin(), chunk.begin() + got);
    }
    return out;
}

}  // namespace fox::core
