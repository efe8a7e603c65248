#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Placed in scenes as a marker; it has no behaviour of its own.
class VersionVisualizer : public engine::MonoBehaviour {
    FOX_CLASS(VersionVisualizer, "VersionVisualizer", engine::MonoBehaviour)
};

}  // namespace fox::core
