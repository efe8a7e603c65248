#pragma once

#include <cstdint>
#include <memory>

#include "core/settings/FGSettingsService.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {

// The base of a map scene's rendering components: one apply entry point with an apply-once guard,
// applied at creation unless the kind says otherwise, and told of every change of "GraphicsLevel"
// while it lives. The settings service comes from the global container when the component wakes;
// without one the component still applies but follows no level.
class SceneSettings : public engine::MonoBehaviour {
    FOX_CLASS(SceneSettings, "QM.Rendering.SceneSettings", engine::MonoBehaviour)
public:
    std::shared_ptr<FGSettingsService> SettingsService;

    // Applies when not applied yet, or always when forced.
    void ApplySettings(bool force);
    // The editor's refresh: marks applied and applies.
    void OnRefreshSettings();
    bool SettingsApplied() const { return _SettingsApplied; }

    void Awake() override;
    void OnDestroy() override;

protected:
    SceneSettings() = default;
    SceneSettings(const SceneSettings& other) : engine::MonoBehaviour(other) {}

    virtual bool ApplySettingsOnAwake() const { return true; }
    virtual void OnGraphicsLevelChanged(std::int32_t /*level*/) {}
    virtual void OnApplySettings() = 0;
    // The current "GraphicsLevel"; -1 without a settings service.
    std::int32_t CurrentGraphicsLevel() const;
    // Makes this component the global container's instance of its run-time type, and lets go.
    void RegisterInGlobalContainer();
    void UnregisterFromGlobalContainer();
    // The settings service of the global container, or null.
    static std::shared_ptr<FGSettingsService> ResolveSettingsService();

    bool _SettingsApplied = false;

private:
    rt::ScopedSubscription _levelChanged;
};

}  // namespace fox::core
