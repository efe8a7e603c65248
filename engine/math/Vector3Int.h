/*
 * A 3D vector of ints with component-wise arithmetic, named axis constants and a hash for
 * unordered containers. Conversion to Vector3 is implicit, while conversion from it goes through a
 * floor, ceil or round function, so the rounding is visible at the call. Equality is exact, which
 * is what lets equal values share a hash.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace fox::engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // z may be left out, so {4, 5} means {4, 5, 0}.
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static const Vector3Int zero, one, up, down, left, right, forward, back;

    int& operator[](int index);
    int operator[](int index) const;
    void Set(int newX, int newY, int newZ) { x = newX, y = newY, z = newZ; }

    float magnitude() const { return Mathf::Sqrt(static_cast<float>(sqrMagnitude())); }
    // Computed in int, so the three squares together must stay below 2^31: {30000, 30000, 30000}
    // would need 2,700,000,000. magnitude and Distance carry the same limit, and Distance applies
    // it to the difference.
    int sqrMagnitude() const { return x * x + y * y + z * z; }
    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).magnitude(); }
    static Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Limits each axis on its own and changes this object, unlike Min and Max, which return a new
    // value.
    void Clamp(Vector3Int min, Vector3Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    std::string ToString() const;

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    // Multiplies axis by axis like Scale; it is not a dot product.
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3Int operator*(int d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
    // Fractions are dropped towards zero on each axis, so {-7, 7, 1} / 2 is {-3, 3, 0}, which
    // differs from flooring for negative values. d must not be 0.
    friend constexpr Vector3Int operator/(Vector3Int a, int d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3Int& operator+=(Vector3Int o) { return *this = *this + o; }
    Vector3Int& operator-=(Vector3Int o) { return *this = *this - o; }
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;
    friend std::ostream& operator<<(std::ostream& os, const Vector3Int& v);
};

// These definitions stand outside the struct because constexpr objects need its complete type.
inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

}  // namespace fox::engine

template <>
struct std::hash<fox::engine::Vector3Int> {
    std::size_t operator()(const fox::engine::Vector3Int& v) const noexcept {
        // Multiplying by 31 between components makes their order count. Where std::hash<int>
        // returns the number itself, {1, 2, 3} gives (1 * 31 + 2) * 31 + 3 = 1026 and {3, 2, 1}
        // gives 2946. Different vectors can still collide, as {0, 1, 0} and {0, 0, 31} do;
        // unsigned overflow just wraps.
        std::size_t h = std::hash<int>{}(v.x);
        h = h * 31u + std::hash<int>{}(v.y);
        return h * 31u + std::hash<int>{}(v.z);
    }
};
