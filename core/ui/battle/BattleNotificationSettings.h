#pragma once

#include <cstdint>
#include <string>

#include "core/settings/TuningFields.h"
#include "engine/resources/ScriptableObject.h"
#include "runtime/Json.h"

namespace fox::core {

// The settings of the battle's warning notifications: the layer they show on (2: the bottom one),
// the text's key and how long it stays.
class LowHpNotificationSettings final : public engine::ScriptableObject {
    FOX_CLASS(LowHpNotificationSettings, "LowHpNotificationSettings", engine::ScriptableObject)
public:
    std::int32_t Layer = 2;
    std::string NotificationName = "LOW HP";
    // The share of the maximum health at or below which health is low.
    float Threshold = 0.4f;
    float Duration = 2.0f;
    // Seconds the health must stay low before the warning shows.
    float WaitForShowTime = 8.0f;
    FOX_TUNING_ASSET(LowHpNotificationSettings, FOX_TUNING_FIELD(Layer), FOX_TUNING_FIELD(NotificationName),
                     FOX_TUNING_FIELD(Threshold), FOX_TUNING_FIELD(Duration),
                     FOX_TUNING_FIELD(WaitForShowTime))
};
class ReloadingNotificationSettings final : public engine::ScriptableObject {
    FOX_CLASS(ReloadingNotificationSettings, "ReloadingNotificationSettings", engine::ScriptableObject)
public:
    std::int32_t Layer = 2;
    std::string NotificationName = "RELOADING";
    float Duration = 2.0f;
    FOX_TUNING_ASSET(ReloadingNotificationSettings, FOX_TUNING_FIELD(Layer),
                     FOX_TUNING_FIELD(NotificationName), FOX_TUNING_FIELD(Duration))
};
class LowAmmoNotificationSettings final : public engine::ScriptableObject {
    FOX_CLASS(LowAmmoNotificationSettings, "LowAmmoNotificationSettings", engine::ScriptableObject)
public:
    std::int32_t Layer = 2;
    std::string NotificationName = "LOW AMMO";
    // The share of the clip at or below which ammunition is low.
    float Threshold = 0.4f;
    float Duration = 1.0f;
    // Seconds between two warnings while the clip stays low.
    float RefreshTime = 5.0f;
    FOX_TUNING_ASSET(LowAmmoNotificationSettings, FOX_TUNING_FIELD(Layer), FOX_TUNING_FIELD(NotificationName),
                     FOX_TUNING_FIELD(Threshold), FOX_TUNING_FIELD(Duration), FOX_TUNING_FIELD(RefreshTime))
};

}  // namespace fox::core
