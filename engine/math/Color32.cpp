/*
 * Gives byte colours indexed access, interpolation and a text form. The const index operator
 * reuses the mutable one's switch and returns a copy, so both throw std::out_of_range outside 0 to
 * 3.
 */
#include "engine/math/Color32.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace fox::engine {

std::uint8_t& Color32::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color32 index(" + std::to_string(index) + ")!");
    }
}

std::uint8_t Color32::operator[](int index) const {
    return const_cast<Color32&>(*this)[index];
}

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
    auto lerp = [t](std::uint8_t p, std::uint8_t q) {
        // The bytes are promoted to int before subtracting, so a falling channel works: 200 to 100
        // at 0.5 gives 150. Beyond the range it wraps: 200 to 250 at t = 2 is 300, stored as 44.
        float v = static_cast<float>(p) + static_cast<float>(q - p) * t;
        // Keep the conversion defined for unclamped t: wrap like a byte cast of an int.
        return static_cast<std::uint8_t>(static_cast<unsigned>(Mathf::ToInt(v)) & 0xFFu);
    };
    return {lerp(x.r, y.r), lerp(x.g, y.g), lerp(x.b, y.b), lerp(x.a, y.a)};
}

std::string Color32::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "RGBA(%u, %u, %u, %u)", r, g, b, a);
    return buf;
}

std::ostream& operator<<(std::ostream& os, const Color32& c) {
    return os << c.ToString();
}

}  // namespace fox::engine
