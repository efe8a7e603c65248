#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace fox::engine {

// A light as state: headless nothing is lit, so only what code sets and reads is kept.
class Light final : public Behaviour {
    FOX_CLASS(Light, "Engine.Light", Behaviour)
public:
    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void set_intensity(float v) { intensity_ = v; }

private:
    Color color_{1, 1, 1, 1};
    float intensity_ = 1.0f;
};

}  // namespace fox::engine
