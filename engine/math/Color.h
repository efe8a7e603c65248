/*
 * Defines a float colour with arithmetic, interpolation, colour space conversion and named
 * constants. The arithmetic operators treat alpha like the other channels, while brightness, the
 * largest component and the gamma conversions leave it out of the calculation. Equality goes
 * through the conversion to Vector4.
 */
#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace fox::engine {

// A declaration is enough for the signatures below; code that calls the byte conversions needs the
// full type.
struct Color32;

// Linear floating-point RGBA; components are nominally in [0, 1] but not clamped.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // A default colour is fully transparent black, whereas the constructor with three components
    // gives alpha 1.
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Implicit like the engine's: bytes map to n / 255.
    Color(Color32 c);
    constexpr operator Vector4() const { return {r, g, b, a}; }
    static constexpr Color FromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    // Only declared here, because the type is incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const Color red, green, blue, white, black, yellow, cyan, magenta, gray, grey, clear;

    // Index 0 to 3 is r, g, b, a; others throw std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    static Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside [0, 1] extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.8, where Lerp would stop
    // at 0.6.
    static Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // The weights add up to 1, so a grey keeps its own value.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // RGBToHSV takes this as the value, so it can exceed 1 for bright colours.
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    Color linear() const {
        return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
    }
    Color gamma() const {
        return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
    }
    // Each component clamped to [0, 1] and rounded half to even onto 0..255.
    Color32 ToColor32() const;

    // Hue, saturation and value all in [0, 1].
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    // Hue wraps, so 1.25 gives the same colour as 0.25. The resulting alpha is 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    std::string ToString() const;

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Alpha is scaled too: half of an opaque colour has alpha 0.5, so dimming alone means
    // restoring alpha afterwards.
    friend constexpr Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend constexpr Color operator*(float f, Color x) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend constexpr Color operator/(Color x, float f) { return {x.r / f, x.g / f, x.b / f, x.a / f}; }
    Color& operator+=(Color o) { return *this = *this + o; }
    Color& operator*=(float f) { return *this = *this * f; }
    // Compared like Vector4 (within 1e-5).
    friend bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
    friend std::ostream& operator<<(std::ostream& os, const Color& c);
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not pure red plus green: the channels equal 255, 235 and 4 out of 255.
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
// Equal to a default colour; it differs from black only in alpha.
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace fox::engine
