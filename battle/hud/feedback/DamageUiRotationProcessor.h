#pragma once

#include "engine/scene/Transform.h"
#include "runtime/Object.h"

namespace fox::battle::hud {

// The angle an indicator turns by to point from the receiver at the source.
class IDamageUiRotationProcessor {
    FOX_INTERFACE(IDamageUiRotationProcessor, "Gameplay.Feedback.IDamageUiRotationProcessor")
public:
    virtual float Process(const engine::Transform& source, const engine::Transform& receiver) const = 0;
};

// The signed angle, in degrees about the receiver's up axis (clockwise seen from above), from the
// direction towards the source to the receiver's forward, both flattened onto the receiver's plane.
class DamageUiRotationProcessor final : public rt::Object, public IDamageUiRotationProcessor {
    FOX_CLASS(DamageUiRotationProcessor, "Gameplay.Feedback.DamageUiRotationProcessor", rt::Object,
              IDamageUiRotationProcessor)
public:
    float Process(const engine::Transform& source, const engine::Transform& receiver) const override {
        const engine::Vector3 up = receiver.up();
        const engine::Vector3 from =
            engine::Vector3::ProjectOnPlane(source.position() - receiver.position(), up);
        const engine::Vector3 to = engine::Vector3::ProjectOnPlane(receiver.forward(), up);
        return engine::Vector3::SignedAngle(from, to, up);
    }
};

}  // namespace fox::battle::hud
