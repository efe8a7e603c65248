#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// The predicted path of a grenade throw.
class TrajectoryPredictionView : public engine::MonoBehaviour {
    FOX_CLASS(TrajectoryPredictionView, "TrajectoryPredictionView", engine::MonoBehaviour)
};

}  // namespace fox::core
