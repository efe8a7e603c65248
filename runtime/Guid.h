#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fox::rt {

// A GUID held in the original runtime's ToByteArray() order: the first three groups (4, 2 and 2 bytes)
// little-endian, the last eight bytes as written. Profiles hash and store these bytes, so the order
// matters; the text forms read the groups big-endian as usual.
struct Guid {
    std::array<uint8_t, 16> bytes{};

    static Guid NewGuid();  // random, version 4
    static Guid Empty() { return Guid{}; }
    static Guid FromByteArray(std::span<const uint8_t, 16> b);
    // Accepts the "D" (8-4-4-4-12), "N" (32 digits), "B" ({D}) and "P" ((D)) forms, any letter case,
    // with surrounding white space.
    static std::optional<Guid> TryParse(std::string_view text);
    static Guid Parse(std::string_view text);  // std::invalid_argument when malformed
    // Only the "D" form or the bare 32 digits, any letter case, nothing around them: the wire's form.
    static std::optional<Guid> TryParseDigits(std::string_view text);

    std::array<uint8_t, 16> ToByteArray() const { return bytes; }
    // "D" form, lower case.
    std::string ToString() const { return ToString('D'); }
    // 'D', 'N', 'B' or 'P' (either case); std::invalid_argument for any other.
    std::string ToString(char format) const;
    // The "D" form's 36 characters, lower case, without allocating.
    void FormatTo(char* out36) const;
    bool IsEmpty() const { return *this == Guid{}; }

    friend bool operator==(const Guid&, const Guid&) = default;
    // The original's order: the first group as an unsigned 32-bit number, then the next two groups as
    // 16-bit numbers, then the last eight bytes one by one.
    friend std::strong_ordering operator<=>(const Guid& a, const Guid& b);
};

}  // namespace fox::rt

template <>
struct std::hash<fox::rt::Guid> {
    size_t operator()(const fox::rt::Guid& g) const noexcept;
};
