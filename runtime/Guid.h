// placeholder until the runtime type lands
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fox::rt {

struct Guid {
    std::array<std::uint8_t, 16> bytes{};  // .NET ToByteArray order

    static Guid FromByteArray(std::span<const std::uint8_t, 16> b) {
        Guid g;
        for (size_t i = 0; i < 16; ++i) g.bytes[i] = b[i];
        return g;
    }
    std::string ToString() const {
        static constexpr int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
        static constexpr char hex[] = "0123456789abcdef";
        std::string s;
        for (int i = 0; i < 16; ++i) {
            if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
            s += hex[bytes[order[i]] >> 4];
            s += hex[bytes[order[i]] & 15];
        }
        return s;
    }
    static std::optional<Guid> TryParse(std::string_view s) {
        static constexpr int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
        if (s.size() != 36) return std::nullopt;
        auto nib = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        Guid g;
        size_t p = 0;
        for (int i = 0; i < 16; ++i) {
            if (i == 4 || i == 6 || i == 8 || i == 10) {
                if (s[p++] != '-') return std::nullopt;
            }
            int hi = nib(s[p++]), lo = nib(s[p++]);
            if (hi < 0 || lo < 0) return std::nullopt;
            g.bytes[order[i]] = static_cast<std::uint8_t>(hi << 4 | lo);
        }
        return g;
    }
    friend bool operator==(const Guid&, const Guid&) = default;
};

}  // namespace fox::rt
