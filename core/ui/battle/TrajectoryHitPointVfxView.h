#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Where a predicted grenade throw lands.
class TrajectoryHitPointVfxView : public engine::MonoBehaviour {
    FOX_CLASS(TrajectoryHitPointVfxView, "TrajectoryHitPointVfxView", engine::MonoBehaviour)
};

}  // namespace fox::core
