/*
 * Runs the shared life cycle of scene settings: Awake finds the service, applies once, then
 * follows the graphics level until OnDestroy. It also links a component to the global container.
 */
#include "core/scene-settings/SceneSettings.h"

#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"
#include "core/logging/ConsoleLog.h"
#include "engine/core/Ref.h"

namespace fox::core {

void SceneSettings::ApplySettings(bool force) {
    if (_SettingsApplied && !force) return;
    // Set before the call, so an unforced ApplySettings made from inside OnApplySettings returns
    // at once.
    _SettingsApplied = true;
    OnApplySettings();
}

void SceneSettings::OnRefreshSettings() {
    _SettingsApplied = true;
    OnApplySettings();
}

std::shared_ptr<FGSettingsService> SceneSettings::ResolveSettingsService() {
    if (!ContainerHolder::Exists()) return nullptr;
    auto container = ContainerHolder::Container();
    return container && container->IsRegistred<FGSettingsService>() ? container->Resolve<FGSettingsService>()
                                                                    : nullptr;
}

void SceneSettings::RegisterInGlobalContainer() {
    if (!ContainerHolder::Exists()) return;
    // The factory holds a Ref rather than a bare pointer, because the registration can outlive the
    // component.
    engine::Ref<SceneSettings> self(this);
    ContainerHolder::Container()->RegisterCustom(
        GetType(), [self]() -> ObjectPtr { return ShareEngineObject<SceneSettings>(self.get()); });
}

void SceneSettings::UnregisterFromGlobalContainer() {
    if (ContainerHolder::Exists()) ContainerHolder::Container()->Unregister(GetType());
}

std::int32_t SceneSettings::CurrentGraphicsLevel() const {
    return SettingsService ? SettingsService->GetValue<std::int32_t>("GraphicsLevel")->Value() : -1;
}

void SceneSettings::Awake() {
    // A service assigned beforehand is kept.
    if (!SettingsService) SettingsService = ResolveSettingsService();
    // Applying comes before the service check, so a scene without the service still gets its
    // settings.
    if (ApplySettingsOnAwake() && !_SettingsApplied) {
        _SettingsApplied = true;
        OnApplySettings();
    }
    if (!SettingsService) {
        ConsoleLog::LogError("Failed to resolve SettingsService");
        return;
    }
    _levelChanged = SettingsService->GetValue<std::int32_t>("GraphicsLevel")
                        ->Changed()
                        .Subscribe([this](std::int32_t level) { OnGraphicsLevelChanged(level); });
}

void SceneSettings::OnDestroy() {
    // The handler captures this, so the subscription must end with the component.
    _levelChanged.Reset();
}

}  // namespace fox::core

FOX_TYPE(fox::core::SceneSettings)
