#pragma once

#include <span>

#include "engine/math/Vector3.h"

namespace fox::core {

// 3D vector arithmetic of the battle code, on float components.
struct VectorUtils {
    // std::out_of_range when either array has fewer than 3 elements.
    static float DistanceSquare(std::span<const float> p1, std::span<const float> p2);
    static float DistanceSquare(const engine::Vector3& p1, const engine::Vector3& p2);
    // Three negative infinities unless the array has exactly 3 elements.
    static engine::Vector3 CreateVector(std::span<const float> a);
    // No guard: a zero vector gives NaN components.
    static engine::Vector3 Normalize(const engine::Vector3& v);
    static void Subtraction(const engine::Vector3& v1, const engine::Vector3& v2, engine::Vector3& result);
    // (a - b) normalized, or zero when a and b are (almost) the same point.
    static engine::Vector3 SubtractionAndNormalize(const engine::Vector3& a, const engine::Vector3& b);
    static float SubtractionAndDot(const engine::Vector3& a, const engine::Vector3& b,
                                   const engine::Vector3& c);
    static float Magnitude(float x, float y, float z);
    static float SqrMagnitude(float x, float y, float z);
    static float Dot(float lx, float ly, float lz, float rx, float ry, float rz);
};

}  // namespace fox::core
