#pragma once

#include <cstdint>
#include <vector>

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "ui/views/WidgetViews.h"
#include "ui/views/controls/FGSliderView.h"

// The layout editor's controls, which the menu's editor drives.
namespace fox::ui {

enum class SliderType : std::int32_t { None = 0, ItemSize = 1, Transparency = 2 };

// A slider of the editor and what it changes: ItemSize from 0.5 to 2, Transparency from 0.2 to 1.
struct SliderData {
    SliderType Type = SliderType::None;
    engine::Ref<FGSliderView> SliderView;
};

// The hint shown while no element is selected and the sliders of the selected element.
class CustomizationControlsView final : public core::ViewsContainer {
    FOX_CLASS(CustomizationControlsView, "UI.Customization.CustomizationControlsView", core::ViewsContainer)
public:
    engine::Ref<CustomizationTipView> _CustomizationTipView;
    std::vector<SliderData> _SliderViews;

    const std::vector<SliderData>& SliderViews() const { return _SliderViews; }
    FGSliderView* SliderOf(SliderType type) const {
        for (const auto& slider : _SliderViews)
            if (slider.Type == type) return slider.SliderView.get();
        return nullptr;
    }

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::ViewsContainer::RemapReferences(remap);
        remap(_CustomizationTipView);
        for (auto& slider : _SliderViews) remap(slider.SliderView);
    }
};

// The frame drawn over the selected element.
class CustomizationElementSelectionView final : public core::View {
    FOX_CLASS(CustomizationElementSelectionView, "UI.Customization.CustomizationElementSelectionView",
              core::View)
};

}  // namespace fox::ui
