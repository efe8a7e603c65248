#pragma once

#include <cstdint>
#include <vector>

namespace fox::platform {

// The original's List<byte>: an array of small integers on the wire, unlike a byte array (rt::Bytes),
// which is written as bin.
struct ByteList : std::vector<std::uint8_t> {
    using std::vector<std::uint8_t>::vector;
};

}  // namespace fox::platform
