#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace fox::engine {

// A physics body as state. Headless there is no simulation yet: the velocity is what the game
// (or a test) sets.
class Rigidbody final : public Component {
    FOX_CLASS(Rigidbody, "Engine.Rigidbody", Component)
public:
    Vector3 velocity() const { return velocity_; }
    void set_velocity(const Vector3& v) { velocity_ = v; }

private:
    Vector3 velocity_{0, 0, 0};
};

}  // namespace fox::engine
