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

// Fades a driver's group out and back in.
class InterpolatorBlinkManager : public engine::MonoBehaviour {
    FOX_CLASS(InterpolatorBlinkManager, "InterpolatorBlinkManager", engine::MonoBehaviour)
public:
    engine::Ref<UIInterpolatorDriver> _Driver;

    // `onHidden` runs at 0, `onComplete` once back at 1 (either may be empty).
    void Blink(std::function<void()> onHidden, std::function<void()> onComplete);
};

// An editor aid: sets its value as the target of the driver on its object whenever it is edited.
class UIInterpolatorDriverTest : public engine::MonoBehaviour {
    FOX_CLASS(UIInterpolatorDriverTest, "UIInterpolatorDriverTest", engine::MonoBehaviour)
public:
    float TargetFraction = 0.0f;

    void OnValidate();
};

}  // namespace fox::ui
