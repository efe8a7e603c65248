/*
 * Loads the minimap's tuning from JSON over the values the object already holds, so a missing key
 * keeps its default or earlier value.
 */
#include "ui/minimap/MiniMapSettings.h"

#include "runtime/Json.h"

namespace fox::ui {

void MiniMapSettings::ReadJson(const nlohmann::json& data) {
    Scale = data.value("Scale", Scale);
    SustainTime = data.value("SustainTime", SustainTime);
    MarkerLerpTime = data.value("MarkerLerpTime", MarkerLerpTime);
    // An absent or non-object section is skipped, so a fresh object keeps its running distance of
    // 10.
    if (auto r = data.find("RunningVisibilitySettings"); r != data.end() && r->is_object())
        RunningVisibilitySettings.Distance = r->value("Distance", RunningVisibilitySettings.Distance);
    if (auto s = data.find("ShootingVisibilitySettings"); s != data.end() && s->is_object())
        ShootingVisibilitySettings.Distance = s->value("Distance", ShootingVisibilitySettings.Distance);
    MarkerPadding = data.value("MarkerPadding", MarkerPadding);
    RotationLerp = data.value("RotationLerp", RotationLerp);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::MiniMapSettings)
