/*
 * Answers nearest-point and crossing queries on a segment whose ends are read live from two
 * transforms. SetUp caches the length, which Project, Planecast and Raycast use to scale or bound
 * their results, so it must run again when the distance between the ends changes.
 */
#include "battle/common/aim/BaseRail.h"

#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"

namespace fox::battle::aim {

using engine::Mathf;
using engine::Vector3;

void BaseRail::SetUp() {
    _Length = RailStart && RailEnd ? Vector3::Distance(RailStart->position(), RailEnd->position()) : 0.0f;
}

Vector3 BaseRail::StartPoint() const {
    return RailStart ? RailStart->position() : transform()->position();
}

Vector3 BaseRail::EndPoint() const {
    return RailEnd ? RailEnd->position() : transform()->position();
}

Vector3 BaseRail::MidPoint() const {
    return (StartPoint() + EndPoint()) * 0.5f;
}

Vector3 BaseRail::Project(Vector3 direction) const {
    const Vector3 f = transform()->forward();
    // With a length of 2 and a dot of 0.5 the point lies 0.5 from the middle, against forward.
    return MidPoint() - f * (Vector3::Dot(direction, f) * _Length / 2.0f);
}

Vector3 BaseRail::GetLerpPoint(float t) const {
    return Vector3::Lerp(StartPoint(), EndPoint(), t);
}

Vector3 BaseRail::Planecast(Vector3 position, Vector3 upDirection) const {
    const Vector3 start = StartPoint();
    const engine::Plane plane(upDirection, position);
    const engine::Ray ray(start, EndPoint() - start);
    float distance = 0;
    if (plane.Raycast(ray, distance)) return distance <= _Length ? ray.GetPoint(distance) : EndPoint();
    // A failed cast with distance 0 means parallel; a negative distance means the plane lies
    // behind the start.
    if (distance == 0.0f) return MidPoint();
    return start;
}

Vector3 BaseRail::Raycast(Vector3 position, Vector3 direction) const {
    const Vector3 mid = MidPoint();
    const Vector3 u = (EndPoint() - StartPoint()).normalized();
    const float a = Vector3::Dot(u, direction);
    const float den = 1.0f - a * a;
    const float angle = Mathf::Abs(Vector3::SignedAngle(u, mid - position, Vector3::up));
    // A line parallel to the rail would divide by zero; a position within 10 degrees of the rail's
    // axis also settles for the middle.
    if (den == 0.0f || angle > 170.0f || angle < 10.0f) return mid;
    const Vector3 r = mid - position;
    const float b = Vector3::Dot(u, r);
    const float e = Vector3::Dot(direction, r);
    const float half = _Length / 2.0f;
    // For a line square to the rail a is 0 and s is -b: passing 3 above the middle of an upright
    // rail of length 2 gives 3, clamped to 1.
    const float s = Mathf::Clamp((a * e - b) / den, -half, half);
    return mid + u * s;
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::BaseRail)
