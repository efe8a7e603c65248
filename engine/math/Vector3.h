// placeholder until the maths lands
#pragma once

#include <cmath>

namespace fox::engine {

// A float triple with component-wise arithmetic; having no constructors, it is an aggregate and is
// built as {x, y, z}.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    // Approximate: points less than about 0.00001 apart are equal. This is not transitive, and a
    // NaN difference, as from two equal infinities, compares unequal.
    friend bool operator==(Vector3 a, Vector3 b) {
        Vector3 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z < 9.99999944e-11f;
    }
    friend bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

}  // namespace fox::engine
