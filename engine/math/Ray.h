#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace fox::engine {

// Half-line from origin; the direction is kept normalised (a zero direction stays zero).
class Ray {
public:
    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.normalized()) {}

    Vector3 origin() const { return origin_; }
    void SetOrigin(Vector3 o) { origin_ = o; }
    Vector3 direction() const { return direction_; }
    void SetDirection(Vector3 d) { direction_ = d.normalized(); }

    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    std::string ToString() const;
    friend std::ostream& operator<<(std::ostream& os, const Ray& r);

private:
    Vector3 origin_;
    Vector3 direction_;
};

}  // namespace fox::engine
