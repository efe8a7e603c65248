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
    // Whether pointer events may hit it.
    bool raycastTarget() const { return raycast_target_; }
    void set_raycastTarget(bool value) { raycast_target_ = value; }

private:
    Color color_{1, 1, 1, 1};
    bool raycast_target_ = true;
};

}  // namespace fox::engine
