/*
 * Turns values into readable hex text and back, so that tests can state the expected MessagePack
 * bytes as literals. Wire serializes and then formats; Read parses the hex and then deserializes,
 * so the two are inverses for a value that survives the trip.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol::test {

// "91 92 05 90" as bytes.
inline std::vector<std::uint8_t> Bytes(const std::string& hex) {
    std::istringstream in(hex);
    std::vector<std::uint8_t> out;
    unsigned value;
    while (in >> std::hex >> value) out.push_back(static_cast<std::uint8_t>(value));
    return out;
}

inline std::string HexOf(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    // Room for a space, two digits and the terminating zero.
    char digits[4];
    for (std::uint8_t b : bytes) {
        // Only the first byte goes without a leading space, so {0x91, 0x05} gives "91 05".
        std::snprintf(digits, sizeof digits, out.empty() ? "%02x" : " %02x", b);
        out += digits;
    }
    return out;
}

// The plain bytes of a value as its declared type writes them.
template <class T>
std::string Wire(const T& value) {
    return HexOf(platform::MessagePackSerializer::Serialize(value));
}

template <class T>
platform::Held<T> Read(const std::string& hex) {
    return platform::MessagePackSerializer::Deserialize<T>(Bytes(hex));
}

inline std::shared_ptr<shared::protocol::IdIntData> Id(std::int32_t id) {
    return std::make_shared<shared::protocol::IdIntData>(id);
}

}  // namespace fox::matchnet::protocol::test
