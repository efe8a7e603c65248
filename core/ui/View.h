#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Base of the interface's scene components.
class View : public engine::MonoBehaviour {
    FOX_CLASS(View, "UI.View", engine::MonoBehaviour)
};

}  // namespace fox::core
