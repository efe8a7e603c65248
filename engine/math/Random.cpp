/*
 * Implements a xorshift generator and the distributions drawn from it. Floats come from value(),
 * integers straight from NextUInt(), and every draw advances the four-word state, so adding,
 * dropping or reordering draws changes all later results for the same seed. The static interface
 * works on the one generator that Shared() returns.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace fox::engine {

Random::Generator& Random::Shared() {
    // Constructed on the first call, with the default seed.
    static Generator shared;
    return shared;
}

void Random::Generator::InitState(int seed) {
    // MT19937's initialisation step spreads the seed over the four words (never all zero).
    state_.s0 = static_cast<std::uint32_t>(seed);
    // Unsigned arithmetic wraps by definition, which the recurrence relies on. Seed 0 gives s0 = 0
    // and s1 = 1.
    state_.s1 = state_.s0 * 1812433253u + 1u;
    state_.s2 = state_.s1 * 1812433253u + 1u;
    state_.s3 = state_.s2 * 1812433253u + 1u;
}

std::uint32_t Random::Generator::NextUInt() {
    // t must be taken from the oldest word before the shift below overwrites it.
    std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

float Random::Generator::value() {
    // Keeps the low 23 bits, which a float holds exactly. Dividing by the largest such number,
    // 8388607, makes 1 reachable.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) * (1.0f / 8388607.0f);
}

float Random::Generator::Range(float minInclusive, float maxInclusive) {
    float t = value();
    return minInclusive * (1.0f - t) + maxInclusive * t;
}

int Random::Generator::Range(int minInclusive, int maxExclusive) {
    // Avoids a modulo by zero, and returns without advancing the stream.
    if (minInclusive == maxExclusive) return minInclusive;
    // The span can exceed INT_MAX; work on 64 bits.
    auto lo = static_cast<std::int64_t>(minInclusive), hi = static_cast<std::int64_t>(maxExclusive);
    if (lo < hi)
        return static_cast<int>(lo +
                                static_cast<std::int64_t>(NextUInt() % static_cast<std::uint64_t>(hi - lo)));
    // Reversed bounds count downwards: Range(5, 2) has a span of 3 and yields 5, 4 or 3.
    return static_cast<int>(lo - static_cast<std::int64_t>(NextUInt() % static_cast<std::uint64_t>(lo - hi)));
}

Vector2 Random::Generator::insideUnitCircle() {
    float angle = value() * 2.0f * Mathf::PI;
    // Area grows with the radius squared, so the square root spreads points evenly; a plain value
    // would crowd the centre.
    float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::Generator::onUnitSphere() {
    // Equal slices of height on a sphere have equal area, so a uniform z gives a uniform surface
    // point.
    float z = Range(-1.0f, 1.0f);
    float angle = value() * 2.0f * Mathf::PI;
    float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {std::cos(angle) * r, std::sin(angle) * r, z};
}

Vector3 Random::Generator::insideUnitSphere() {
    // Volume grows with the radius cubed, hence the cube root.
    return onUnitSphere() * std::cbrt(value());
}

Quaternion Random::Generator::rotationUniform() {
    // Shoemake's uniform rotation.
    float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color Random::Generator::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                                  float valueMin, float valueMax, float alphaMin, float alphaMax) {
    // Four values are drawn in the order hue, saturation, value, alpha, even where a range has
    // equal ends.
    float h = Mathf::Lerp(hueMin, hueMax, value());
    float s = Mathf::Lerp(saturationMin, saturationMax, value());
    float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

}  // namespace fox::engine
