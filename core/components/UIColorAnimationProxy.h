#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace fox::core {

// Lets an animation clip drive an interface graphic's colour: copied after the animation step of
// every frame.
class UIColorAnimationProxy final : public engine::MonoBehaviour {
    FOX_CLASS(UIColorAnimationProxy, "CorvidLib.Utils.UIColorAnimationProxy", engine::MonoBehaviour)
public:
    engine::Color _animatedColor{1, 1, 1, 1};

    void Awake() override { _target = engine::Ref<engine::Graphic>(GetComponent<engine::Graphic>()); }
    void LateUpdate() override {
        if (_target) _target->set_color(_animatedColor);
    }

private:
    engine::Ref<engine::Graphic> _target;
};

}  // namespace fox::core
