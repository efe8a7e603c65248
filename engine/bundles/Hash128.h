#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fox::engine {

// A bundle's content hash: 16 bytes, written as 32 lower-case hexadecimal digits. All zero is no hash.
struct Hash128 {
    std::array<std::uint8_t, 16> bytes{};

    bool isValid() const;
    std::string ToString() const;
    // 32 lower-case hexadecimal digits; nullopt for any other text.
    static std::optional<Hash128> Parse(std::string_view text);
    // The first 16 bytes of the data's SHA-256.
    static Hash128 Of(std::span<const std::uint8_t> data);

    friend bool operator==(const Hash128&, const Hash128&) = default;
};

}  // namespace fox::engine
