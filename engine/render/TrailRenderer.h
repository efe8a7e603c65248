#pragma once

#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"

namespace fox::engine {

// A trail behind a moving object as state for whoever draws: how long its points last, whether it
// adds points, its width multiplier, colour gradient and sorting order. `Clear` drops the drawn
// points (counted, as there are none to see headless).
class TrailRenderer final : public Renderer {
    FOX_CLASS(TrailRenderer, "Engine.TrailRenderer", Renderer)
public:
    float time() const { return time_; }
    void set_time(float seconds) { time_ = seconds; }
    bool emitting() const { return emitting_; }
    void set_emitting(bool value) { emitting_ = value; }
    void Clear() { ++clear_count_; }
    int clearCount() const { return clear_count_; }

    float widthMultiplier() const { return width_multiplier_; }
    void set_widthMultiplier(float value) { width_multiplier_ = value; }
    const Gradient& colorGradient() const { return color_gradient_; }
    void set_colorGradient(const Gradient& gradient) { color_gradient_ = gradient; }
    int sortingOrder() const { return sorting_order_; }
    void set_sortingOrder(int order) { sorting_order_ = order; }

private:
    float time_ = 5.0f;
    bool emitting_ = true;
    int clear_count_ = 0;
    float width_multiplier_ = 1.0f;
    Gradient color_gradient_;
    int sorting_order_ = 0;
};

}  // namespace fox::engine
