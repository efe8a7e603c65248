#pragma once

#include "engine/ui/Selectable.h"
#include "runtime/Event.h"

namespace fox::engine {

// A value control over a range: values are clamped to it (and rounded with whole numbers); a change
// raises onValueChanged with the new value unless set without notice.
class Slider : public Selectable {
    FOX_CLASS(Slider, "Engine.UI.Slider", Selectable)
public:
    rt::Event<float> onValueChanged;

    float minValue() const { return min_; }
    void set_minValue(float value);
    float maxValue() const { return max_; }
    void set_maxValue(float value);
    bool wholeNumbers() const { return whole_numbers_; }
    void set_wholeNumbers(bool value);

    float value() const { return value_; }
    void set_value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value's place in the range, 0 to 1 (0 for an empty range).
    float normalizedValue() const;
    void set_normalizedValue(float value);

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_numbers_ = false;
    float value_ = 0.0f;
};

}  // namespace fox::engine
