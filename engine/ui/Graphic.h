#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace fox::engine {

// Something the interface draws (image, text): headless only its tint is kept.
class Graphic : public Behaviour {
    FOX_CLASS(Graphic, "Engine.UI.Graphic", Behaviour)
public:
    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }

private:
    Color color_{1, 1, 1, 1};
};

}  // namespace fox::engine
