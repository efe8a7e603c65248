#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace fox::core {

// Arithmetic on the battle data's 2-component vector record (any type with float fields x and y).
struct VectorExtension {
    template <class V>
    static float Magnitude(const V& v) {
        return std::sqrt(v.x * v.x + v.y * v.y);
    }

    // Turned counter-clockwise by `degrees`.
    template <class V>
    static V Rotate(const V& v, float degrees) {
        const float r = degrees * 0.017453292f;
        const float c = std::cos(r), s = std::sin(r);
        V out = v;
        out.x = v.x * c - v.y * s;
        out.y = v.x * s + v.y * c;
        return out;
    }

    template <class V>
    static bool AreClockwise(const V& v1, const V& v2) {
        return v1.y * v2.x - v1.x * v2.y > 0;
    }

    template <class V>
    static float Dot(const V& a, const V& b) {
        return a.x * b.x + a.y * b.y;
    }

    static bool V2Equal(const engine::Vector2& a, const engine::Vector2& b) {
        return static_cast<double>((a - b).sqrMagnitude()) < 0.0001;
    }
};

}  // namespace fox::core
