#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace fox::core {

// A body's velocity between physics steps, for code that reads it every frame: the owner calls
// FixedUpdate once per physics step and Update once per frame.
class RigidbodyInterpolator {
public:
    explicit RigidbodyInterpolator(engine::Rigidbody* rigidbody) : _Rigidbody(rigidbody) {}

    void FixedUpdate();
    void Update();

    engine::Vector3 InterpolatedVelocity{0, 0, 0};

private:
    engine::Ref<engine::Rigidbody> _Rigidbody;
    engine::Vector3 _PreviousVelocity{0, 0, 0};
    engine::Vector3 _CurrentVelocity{0, 0, 0};
};

}  // namespace fox::core
