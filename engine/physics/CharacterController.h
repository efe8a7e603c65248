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

private:
    Vector3 velocity_{0, 0, 0};
};

}  // namespace fox::engine
