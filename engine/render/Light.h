#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace fox::engine {

// Kinds of light, numbered as the engine numbers them.
enum class LightType { Spot = 0, Directional = 1, Point = 2 };

// A light as state. Cameras light what they draw with one key light: the first enabled directional
// light on an active object, shining along its transform's forward; other kinds are kept only.
class Light final : public Behaviour {
    FOX_CLASS(Light, "Engine.Light", Behaviour)
public:
    LightType type() const { return type_; }
    void set_type(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void set_intensity(float v) { intensity_ = v; }

private:
    LightType type_ = LightType::Point;
    Color color_{1, 1, 1, 1};
    float intensity_ = 1.0f;
};

}  // namespace fox::engine
