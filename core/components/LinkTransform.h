#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::core {

// Keeps its object at a target's position plus an offset (and, optionally, the target's rotation),
// after the animation step of every frame.
class LinkTransform final : public engine::MonoBehaviour {
    FOX_CLASS(LinkTransform, "CorvidLib.Utils.LinkTransform", engine::MonoBehaviour)
public:
    engine::Vector3 Offset{0, 0, 0};
    bool IsInheritRotation = false;

    engine::Transform* Target() const { return _target.get(); }
    // Places the object at once.
    void set_Target(engine::Transform* target) {
        _target = engine::Ref<engine::Transform>(target);
        UpdatePosition();
    }

    void LateUpdate() override { UpdatePosition(); }
    void UpdatePosition() {
        engine::Transform* own = transform();
        if (!own || !_target) return;
        own->set_position(_target->position() + Offset);
        if (IsInheritRotation) own->set_rotation(_target->rotation());
    }

private:
    engine::Ref<engine::Transform> _target;
};

}  // namespace fox::core
