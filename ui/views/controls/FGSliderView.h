#pragma once

#include <functional>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "runtime/Event.h"

namespace fox::ui {

// A slider with minus and plus buttons and a counter, set and reported in a mapped range.
class FGSliderView : public core::View {
    FOX_CLASS(FGSliderView, "FGSliderView", core::View)
public:
    // The mapped value, whenever the slider moves.
    rt::Event<float> OnSliderValueChange;
    engine::Ref<engine::Slider> _Slider;
    engine::Ref<engine::Button> _MinusButton;
    engine::Ref<engine::Button> _PlusButton;
    engine::Ref<engine::Text> _Counter;
    float _MaxMapValue = 5.0f;
    float _MinMapValue = 0.0f;
    float _DeltaForPlusMinus = 1.0f;

    void SetMinMaxValues(float min, float max);
    // `value` in the mapped range; an empty mapped range sets the slider's start, with a warning.
    void SetValue(float value);
    // The one subscriber of OnSliderValueChange from now on.
    void SetOnSliderValueChangeAction(std::function<void(float)> callback);

    void Awake() override;
    // A copy drives its own slider, buttons and counter.
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(_Slider);
        remap(_MinusButton);
        remap(_PlusButton);
        remap(_Counter);
    }

private:
    void OnValueChanged(float value);
    float MapRange() const { return _MaxMapValue - _MinMapValue; }
};

}  // namespace fox::ui
