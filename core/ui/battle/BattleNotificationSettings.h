#pragma once

#include <nlohmann/json.hpp>

#include "engine/resources/ScriptableObject.h"

namespace fox::core {

// The settings of the battle's warning notifications; their owners read their fields from the
// assets' JSON as they come.
class LowHpNotificationSettings final : public engine::ScriptableObject {
    FOX_CLASS(LowHpNotificationSettings, "LowHpNotificationSettings", engine::ScriptableObject)
};
class ReloadingNotificationSettings final : public engine::ScriptableObject {
    FOX_CLASS(ReloadingNotificationSettings, "ReloadingNotificationSettings", engine::ScriptableObject)
};
class LowAmmoNotificationSettings final : public engine::ScriptableObject {
    FOX_CLASS(LowAmmoNotificationSettings, "LowAmmoNotificationSettings", engine::ScriptableObject)
};

}  // namespace fox::core
