/*
 * Links two scales through the slider's normalized position: the slider's own units, in which the
 * buttons step and the counter reads, and the mapped range used by SetValue and
 * OnSliderValueChange. The buttons only move the slider; its change event then updates the counter
 * and the subscribers.
 */
#include "ui/views/controls/FGSliderView.h"

#include "core/logging/ConsoleLog.h"
#include "runtime/Format.h"

namespace fox::ui {

void FGSliderView::Awake() {
    engine::Ref<FGSliderView> self(this);
    auto step = [self](float delta) {
        // Steps in slider units: with a slider of 0 to 10 mapped to 0 to 5, a delta of 1 shifts
        // the reported value by 0.5.
        if (self && self->_Slider) self->_Slider->set_value(self->_Slider->value() + delta);
    };
    if (_MinusButton)
        _MinusButton->onClick.Add([self, step] {
            if (self) step(-self->_DeltaForPlusMinus);
        });
    if (_PlusButton)
        _PlusButton->onClick.Add([self, step] {
            if (self) step(self->_DeltaForPlusMinus);
        });
    if (_Slider)
        _Slider->onValueChanged.Add([self](float v) {
            if (self) self->OnValueChanged(v);
        });
}

void FGSliderView::OnValueChanged(float value) {
    if (_Counter) _Counter->set_text(rt::ToInvariantString(value));
    if (!_Slider) return;
    OnSliderValueChange.Invoke(_MinMapValue + _Slider->normalizedValue() * MapRange());
}

void FGSliderView::SetMinMaxValues(float min, float max) {
    if (!_Slider) return;
    _Slider->set_minValue(min);
    _Slider->set_maxValue(max);
}

void FGSliderView::SetValue(float value) {
    if (!_Slider) return;
    float n = 0.0f;
    if (MapRange() == 0.0f) {
        // No range to map from: dividing by it would put NaN into the slider.
        core::ConsoleLog::LogWarning(
            "<b>FGSliderView:</b> empty mapped range at <b>" + rt::ToInvariantString(_MinMapValue) + "</b>",
            this);
    } else {
        // For a mapped range of 0 to 5, a value of 2 gives 0.4, which a slider of 0 to 10 counts
        // as 4.
        n = (value - _MinMapValue) / MapRange();
    }
    _Slider->set_normalizedValue(n);
    if (_Counter) {
        _Counter->set_text(
            rt::ToInvariantString(_Slider->minValue() + n * (_Slider->maxValue() - _Slider->minValue())));
    }
}

void FGSliderView::SetOnSliderValueChangeAction(std::function<void(float)> callback) {
    // A fresh event drops earlier subscribers, so an empty callback just unsubscribes.
    OnSliderValueChange = rt::Event<float>();
    if (callback) OnSliderValueChange.Add(std::move(callback));
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::FGSliderView)
