/*
 * Declares an interpolator for a layout element's preferred size, with a switch per axis and two
 * end states that each supply a fixed or a measured size.
 */
#pragma once

#include <memory>

#include "engine/ui/LayoutElement.h"
#include "ui/interpolators/UIInterpolator.h"

namespace fox::ui {

// Blends a layout element's preferred sizes between two states.
class UILayoutElementInterpolator : public UIInterpolator {
    FOX_CLASS(UILayoutElementInterpolator, "UILayoutElementInterpolator", UIInterpolator)
public:
    struct TransformInterpolationSettings {
        bool InterpolatePreferredHeight = true;
        bool InterpolatePreferredWidth = false;
    };
    // A size of its own, or the size of a referenced rect transform.
    struct LayoutElementState {
        float PreferredHeight = 0.0f;
        float PreferredWidth = 0.0f;
        // When set, the sizes come from the referenced rectangle and the two numbers above are
        // ignored.
        bool ReferenceTransform = false;
        engine::Ref<engine::RectTransform> ReferencedTransform;

        float RelevantHeight() const;
        float RelevantWidth() const;
    };

    // If this or either state is null, no size is applied.
    std::shared_ptr<TransformInterpolationSettings> Settings =
        std::make_shared<TransformInterpolationSettings>();
    // When empty, the element on the component's own object is used. It is read at initialisation,
    // so a later change needs Initialize(true).
    engine::Ref<engine::LayoutElement> TargetOverride;
    std::shared_ptr<LayoutElementState> StartState = std::make_shared<LayoutElementState>();
    std::shared_ptr<LayoutElementState> FinishState = std::make_shared<LayoutElementState>();

protected:
    void OnInitialize() override;
    void OnSetInterpolationFraction(float f) override;

private:
    engine::Ref<engine::LayoutElement> _Target;
};

}  // namespace fox::ui
