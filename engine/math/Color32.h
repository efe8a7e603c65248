#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/math/Color.h"

namespace fox::engine {

// 8-bit RGBA.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Implicit like the engine's; see Color::ToColor32.
    Color32(Color c) : Color32(c.ToColor32()) {}

    std::uint8_t& operator[](int index);
    std::uint8_t operator[](int index) const;

    // Per channel a + (b - a) * t, truncated towards zero.
    static Color32 Lerp(Color32 a, Color32 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);

    std::string ToString() const;

    friend constexpr bool operator==(Color32 x, Color32 y) = default;
    friend std::ostream& operator<<(std::ostream& os, const Color32& c);
};

}  // namespace fox::engine
