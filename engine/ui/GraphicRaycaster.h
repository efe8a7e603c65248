#pragma once

#include "engine/scene/Behaviour.h"

namespace fox::engine {

// Marks a canvas as taking pointer input; headless, pointer events are injected through the
// EventSystem, so only its settings are kept.
class GraphicRaycaster final : public Behaviour {
    FOX_CLASS(GraphicRaycaster, "Engine.GraphicRaycaster", Behaviour)
public:
    bool ignoreReversedGraphics() const { return ignore_reversed_; }
    void set_ignoreReversedGraphics(bool value) { ignore_reversed_ = value; }

private:
    bool ignore_reversed_ = true;
};

}  // namespace fox::engine
