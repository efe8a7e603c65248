#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::ui {

// A control point on the minimap: its name and place in the minimap's centred unit square.
struct MinimapCPConfig {
    std::string PointName;
    engine::Vector2 PositionOnMinimap;
};

// "SceneData/<scene>/MinimapControlPointsConfig".
class MinimapControlPointsConfig : public engine::ScriptableObject {
    FOX_CLASS(MinimapControlPointsConfig, "MinimapControlPointsConfig", engine::ScriptableObject)
public:
    std::vector<MinimapCPConfig> MinimapCPs;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::ui
