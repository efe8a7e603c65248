#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace fox::engine {

// Which sides of the capsule touched something during the last move (bit set).
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
inline bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

// The engine's character controller: an upright capsule that moves only when asked, at the call,
// swept against static and kinematic colliders of the layers its object's layer collides with. It
// slides along what it hits, climbs surfaces up to the slope limit and steps over ledges up to the
// step offset; steeper surfaces stop it like walls. It is no collider of the world itself.
class CharacterController final : public Component {
    FOX_CLASS(CharacterController, "Engine.CharacterController", Component)
public:
    // Moves by `motion` (metres, world space); the velocity becomes the displacement over the frame.
    CollisionFlags Move(Vector3 motion);
    // Moves at `speed` (metres per second; its y is ignored) for this frame, falling under gravity.
    // True when the capsule ends on something.
    bool SimpleMove(Vector3 speed);

    bool enabled() const { return enabled_; }
    void set_enabled(bool value) { enabled_ = value; }
    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // The displacement of the last move over that frame's time.
    Vector3 velocity() const { return velocity_; }
    void set_velocity(const Vector3& v) { velocity_ = v; }
    Vector3 center() const { return center_; }
    void set_center(const Vector3& v) { center_ = v; }
    float height() const { return height_; }
    void set_height(float h) { height_ = h; }
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r; }
    float slopeLimit() const { return slope_limit_; }
    void set_slopeLimit(float degrees) { slope_limit_ = degrees; }
    float stepOffset() const { return step_offset_; }
    void set_stepOffset(float metres) { step_offset_ = metres; }
    float skinWidth() const { return skin_width_; }
    void set_skinWidth(float metres) { skin_width_ = metres; }

private:
    bool enabled_ = true;
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_{0, 0, 0};
    float fall_speed_ = 0;
    Vector3 center_{0, 0, 0};
    float height_ = 2;
    float radius_ = 0.5f;
    float slope_limit_ = 45;
    float step_offset_ = 0.3f;
    float skin_width_ = 0.01f;
};

}  // namespace fox::engine
