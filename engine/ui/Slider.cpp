#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace fox::engine {

float Slider::Clamp(float value) const {
    float v = Mathf::Clamp(value, min_, max_);
    if (whole_numbers_) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = Clamp(value);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::set_minValue(float value) {
    if (value == min_) return;
    min_ = value;
    Set(value_, true);
}

void Slider::set_maxValue(float value) {
    if (value == max_) return;
    max_ = value;
    Set(value_, true);
}

void Slider::set_wholeNumbers(bool value) {
    if (value == whole_numbers_) return;
    whole_numbers_ = value;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    return Mathf::Approximately(min_, max_) ? 0.0f : Mathf::InverseLerp(min_, max_, value_);
}

void Slider::set_normalizedValue(float value) {
    set_value(Mathf::Lerp(min_, max_, value));
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Slider)
