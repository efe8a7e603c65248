#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/MonoBehaviour.h"

namespace fox::matchnet {

// One control point of the loaded map.
class ControlPointLevelView final : public engine::MonoBehaviour {
    FOX_CLASS(ControlPointLevelView, "GamePlay.ControlPoints.ControlPointLevelView", engine::MonoBehaviour)
public:
    std::uint8_t Id = 0;
    std::string Name;
    // The radius of the point's trigger volume.
    float Radius = 0.0f;
    // Who holds the point, as its scenery shows it: +1 the local side, -1 the other, 0 neutral.
    float NormalizedState = 0.0f;
};

}  // namespace fox::matchnet
