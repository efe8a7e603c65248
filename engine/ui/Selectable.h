#pragma once

#include "engine/scene/Behaviour.h"

namespace fox::engine {

// The base of the interface's controls: whether it takes input.
class Selectable : public Behaviour {
    FOX_CLASS(Selectable, "Engine.UI.Selectable", Behaviour)
public:
    bool interactable() const { return interactable_; }
    void set_interactable(bool value) { interactable_ = value; }
    // Interactable, active and enabled.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

private:
    bool interactable_ = true;
};

}  // namespace fox::engine
