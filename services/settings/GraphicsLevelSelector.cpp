/*
 * Gathers the GraphicsLevelRoot of each direct child, then hands the setting's level to all of
 * them, once at wake and again at each change. The gathering comes before the setting is looked
 * up, so Roots() is filled even if that lookup fails.
 */
#include "services/settings/GraphicsLevelSelector.h"

#include "battle/common/input/GlobalInjection.h"
#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::services::settings {

void GraphicsLevelSelector::Awake() {
    _GraphicLevelRoots.clear();
    engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i)
        if (auto* root = own->GetChild(i)->gameObject()->GetComponent<ui::GraphicsLevelRoot>())
            _GraphicLevelRoots.emplace_back(root);
    battle::input::InjectFromGlobalContainer(*this);
    auto setting =
        _SettingsService ? _SettingsService->GetValue<std::int32_t>(GraphicsLevelSetting) : nullptr;
    // Without the setting no level is applied and nothing is subscribed.
    if (!setting) {
        core::ConsoleLog::LogError("Failed to resolve game settings", this);
        return;
    }
    changed_ = setting->Changed().Subscribe([this](std::int32_t level) { ApplyLevel(level); });
    ApplyLevel(setting->Value());
}

void GraphicsLevelSelector::ApplyLevel(std::int32_t level) {
    // The list is not rebuilt after Awake, so each reference is tested before use.
    for (const auto& root : _GraphicLevelRoots)
        if (root) root->RefreshLevel(level);
}

}  // namespace fox::services::settings

FOX_TYPE(fox::services::settings::GraphicsLevelSelector)
