#include "battle/match-flow/timers/TimeAlarmSettings.h"

#include <nlohmann/json.hpp>

#include "match-network/items/ItemConfigJson.h"

namespace fox::battle {

namespace {

// [r, g, b, a]; absent keeps the field.
void ReadColor(const nlohmann::json& data, const char* key, engine::Color& field) {
    if (!data.contains(key)) return;
    const nlohmann::json& v = data.at(key);
    field = engine::Color(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>(),
                          v.size() > 3 ? v.at(3).get<float>() : 1.0f);
}

}  // namespace

void TimeAlarmSettings::ReadJson(const nlohmann::json& data) {
    using matchnet::json::Read;
    Read(data, "Curve", Curve);
    ReadColor(data, "EnemyColor", EnemyColor);
    ReadColor(data, "AllyColor", AllyColor);
    ReadColor(data, "NeutralColor", NeutralColor);
    Read(data, "TimeThreshold", TimeThreshold);
    Read(data, "PointsThresholdPercent", PointsThresholdPercent);
    Read(data, "Speed", Speed);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::TimeAlarmSettings)
