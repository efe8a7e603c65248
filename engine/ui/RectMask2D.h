#pragma once

#include "engine/scene/Behaviour.h"

namespace fox::engine {

// Clips what is drawn below it to its own rectangle (the bounds of its world corners).
class RectMask2D final : public Behaviour {
    FOX_CLASS(RectMask2D, "Engine.UI.RectMask2D", Behaviour)
};

}  // namespace fox::engine
