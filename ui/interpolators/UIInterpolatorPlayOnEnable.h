#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "ui/interpolators/UIInterpolatorDriver.h"

namespace fox::ui {

// Each time its object is enabled: snaps the driver to the start value, then heads for the target
// value (after a delay of scaled time when one is set).
class UIInterpolatorPlayOnEnable : public engine::MonoBehaviour {
    FOX_CLASS(UIInterpolatorPlayOnEnable, "UIInterpolatorPlayOnEnable", engine::MonoBehaviour)
public:
    float _StartValue = 0.0f;
    float _TargetValue = 1.0f;
    float _StartDelay = 0.0f;
    engine::Ref<UIInterpolatorDriver> _Driver;

    void OnEnable() override;

private:
    engine::Coroutine PlayAfterDelay();
};

}  // namespace fox::ui
