#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace fox::engine {

// A lens flare as state: headless nothing is drawn, so only its colour and brightness are kept.
class LensFlare final : public Behaviour {
    FOX_CLASS(LensFlare, "Engine.LensFlare", Behaviour)
public:
    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    float brightness() const { return brightness_; }
    void set_brightness(float v) { brightness_ = v; }

private:
    Color color_{1, 1, 1, 1};
    float brightness_ = 1.0f;
};

}  // namespace fox::engine
