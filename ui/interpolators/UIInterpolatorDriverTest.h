#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "ui/interpolators/UIInterpolatorDriver.h"

namespace fox::ui {

// An editor aid: sets its value as the target of the driver on its object whenever it is edited.
class UIInterpolatorDriverTest : public engine::MonoBehaviour {
    FOX_CLASS(UIInterpolatorDriverTest, "UIInterpolatorDriverTest", engine::MonoBehaviour)
public:
    float TargetFraction = 0.0f;

    void OnValidate();
};

}  // namespace fox::ui
