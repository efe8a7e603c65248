#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// The base of the marker widgets pooled by their class.
class MarkerWidget : public engine::MonoBehaviour {
    FOX_CLASS(MarkerWidget, "Nimbus.MarkerSystem.MarkerWidget", engine::MonoBehaviour)
};

}  // namespace fox::core
