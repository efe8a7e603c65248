#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Base of the interface's scene components.
class View : public engine::MonoBehaviour {
    FOX_CLASS(View, "UI.View", engine::MonoBehaviour)
public:
    // What the editor's validation did: takes the references a view finds on its own object. The
    // builders of interface templates call it once the object's components are in place.
    virtual void OnValidate() {}
};

}  // namespace fox::core
