#pragma once

#include "engine/math/Vector2.h"

namespace fox::engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen in this frame: where it is and how far it moved since the last frame.
struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace fox::engine
