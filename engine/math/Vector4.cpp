/*
 * The out-of-line part of Vector4: checked component access, stepping towards a target, and text
 * with two decimals that the stream operator shares.
 */
#include "engine/math/Vector4.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace fox::engine {

float& Vector4::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Vector4 index!");
    }
}

float Vector4::operator[](int index) const {
    return const_cast<Vector4&>(*this)[index];
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    Vector4 to = target - current;
    float sq = to.sqrMagnitude();
    // Snapping to target ends the movement exactly and keeps a zero distance out of the division
    // below. The sign test matters because a negative step, which moves away, would look like
    // reach once squared.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / Mathf::Sqrt(sq) * maxDistanceDelta;
}

std::string Vector4::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buf;
}

std::ostream& operator<<(std::ostream& os, const Vector4& v) {
    return os << v.ToString();
}

}  // namespace fox::engine
