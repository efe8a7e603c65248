/*
 * Rebuilds the list of control points from JSON, replacing earlier entries instead of adding to
 * them.
 */
#include "ui/minimap/MinimapControlPointsConfig.h"

#include "runtime/Json.h"

namespace fox::ui {

void MinimapControlPointsConfig::ReadJson(const nlohmann::json& data) {
    MinimapCPs.clear();
    for (const nlohmann::json& point : data.value("MinimapCPs", nlohmann::json::array())) {
        MinimapCPConfig config;
        config.PointName = point.value("PointName", std::string());
        // A missing position means the centre, (0, 0); an array with fewer than two numbers makes
        // at() throw.
        const nlohmann::json position = point.value("PositionOnMinimap", nlohmann::json::array({0, 0}));
        config.PositionOnMinimap = {position.at(0).get<float>(), position.at(1).get<float>()};
        MinimapCPs.push_back(std::move(config));
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::MinimapControlPointsConfig)
