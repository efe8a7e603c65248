#pragma once

#include <cstdint>

#include "engine/scene/MonoBehaviour.h"

namespace fox::matchnet {

// One control point of the loaded map.
class ControlPointLevelView final : public engine::MonoBehaviour {
    FOX_CLASS(ControlPointLevelView, "GamePlay.ControlPoints.ControlPointLevelView", engine::MonoBehaviour)
public:
    std::uint8_t Id = 0;
};

}  // namespace fox::matchnet
