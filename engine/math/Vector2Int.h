/*
 * A 2D vector of ints with component-wise arithmetic, named constants and a hash, so that it can
 * be a key in unordered containers. It turns into Vector2 implicitly, but the way back has to name
 * its rounding: floor, ceil or round. Lengths and distances are summed in int and only then
 * converted to float for the root.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace fox::engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Floats hold whole numbers exactly only up to 2^24, so larger components may be rounded.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static const Vector2Int zero, one, up, down, left, right;

    int& operator[](int index);
    int operator[](int index) const;
    void Set(int newX, int newY) { x = newX, y = newY; }

    float magnitude() const { return Mathf::Sqrt(static_cast<float>(sqrMagnitude())); }
    // The sum must fit in an int: {32768, 32768} would need 2^31, one more than a 32-bit int can
    // hold.
    int sqrMagnitude() const { return x * x + y * y; }
    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
    static Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    void Clamp(Vector2Int min, Vector2Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    std::string ToString() const;

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
    // Integer division drops the fraction towards zero, so {-3, 3} / 2 is {-1, 1}. d must not be
    // 0.
    friend constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
    Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
    friend std::ostream& operator<<(std::ostream& os, const Vector2Int& v);
};

// The constants are defined here because the struct has to be complete before it can have
// constexpr objects of its own type.
inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

}  // namespace fox::engine

template <>
struct std::hash<fox::engine::Vector2Int> {
    std::size_t operator()(const fox::engine::Vector2Int& v) const noexcept {
        // Packs x into the upper 32 bits and y into the lower. The cast to unsigned stops a
        // negative y from spreading sign bits over x: {1, -1} packs to 0x00000001FFFFFFFF.
        return std::hash<long long>{}((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};
