#pragma once

#include <cstdint>
#include <istream>
#include <vector>

namespace fox::core {

struct BinaryUtils {
    // Everything from the stream's current place to its end, read in chunks of 4096 bytes.
    static std::vector<uint8_t> ReadAllBytes(std::istream& reader);
};

}  // namespace fox::core
