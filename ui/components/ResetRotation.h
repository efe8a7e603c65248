#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::ui {

// Keeps its object upright: at its first frame, and every frame when asked.
class ResetRotation : public engine::MonoBehaviour {
    FOX_CLASS(ResetRotation, "Tools.UI.ResetRotation", engine::MonoBehaviour)
public:
    bool ResetEachFrame = false;

    void Start() override { transform()->set_rotation(engine::Quaternion::identity); }
    void Update() override {
        if (ResetEachFrame) transform()->set_rotation(engine::Quaternion::identity);
    }
};

}  // namespace fox::ui
