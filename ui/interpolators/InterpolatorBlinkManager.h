#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "ui/interpolators/UIInterpolatorDriver.h"

namespace fox::ui {

// Fades a driver's group out and back in.
class InterpolatorBlinkManager : public engine::MonoBehaviour {
    FOX_CLASS(InterpolatorBlinkManager, "InterpolatorBlinkManager", engine::MonoBehaviour)
public:
    engine::Ref<UIInterpolatorDriver> _Driver;

    // `onHidden` runs at 0, `onComplete` once back at 1 (either may be empty).
    void Blink(std::function<void()> onHidden, std::function<void()> onComplete);
};

}  // namespace fox::ui
