#pragma once

#include "core/ui/PanelAnimationView.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/interpolators/UIInterpolatorDriver.h"

namespace fox::ui {

// Shows through an interpolator driver; hides through the driver and a second view together. Its
// own start and finish events are never raised.
class InterpolatorPanelAnimationView : public core::PanelAnimationView {
    FOX_CLASS(InterpolatorPanelAnimationView, "UI.InterpolatorPanelAnimationView", core::PanelAnimationView)
public:
    engine::Ref<UIInterpolatorDriver> _Driver;
    engine::Ref<core::PanelAnimationView> _DisableView;
    engine::Ref<engine::CanvasGroup> _CanvasGroup;

    void SetState(float state) override;

    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_Driver);
        remap(_DisableView);
        remap(_CanvasGroup);
    }
};

}  // namespace fox::ui
