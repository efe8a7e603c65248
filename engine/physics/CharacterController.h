#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace fox::engine {

// The engine's character controller, so far its state only: the velocity of its last move, which
// movement code sets and network code reads. Its capsule and the moves with slide, slope limit
// and step offset are still to come.
class CharacterController final : public Component {
    FOX_CLASS(CharacterController, "Engine.CharacterController", Component)
public:
    Vector3 velocity() const { return velocity_; }
    void set_velocity(const Vector3& v) { velocity_ = v; }
    // Whether its capsule collides (off while the body is a ragdoll).
    bool enabled() const { return enabled_; }
    void set_enabled(bool value) { enabled_ = value; }

private:
    Vector3 velocity_{0, 0, 0};
    bool enabled_ = true;
};

}  // namespace fox::engine
