#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::ui {

// Keeps its object at another rectangle's world position, after all per-frame work.
class Anchor2d : public engine::MonoBehaviour {
    FOX_CLASS(Anchor2d, "CorvidLib.UI.Anchor2d", engine::MonoBehaviour)
public:
    engine::Ref<engine::Transform> _target;

    void LateUpdate() override {
        if (_target) transform()->set_position(_target->position());
    }
};

}  // namespace fox::ui
