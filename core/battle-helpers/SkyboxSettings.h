#pragma once

#include <memory>

#include "core/scene-settings/SceneSettings.h"
#include "engine/render/Material.h"

namespace fox::core {

// The scene's sky: applied at creation, it becomes the global container's instance of its type, which
// the sky renderer draws.
class SkyboxSettings final : public SceneSettings {
    FOX_CLASS(SkyboxSettings, "QM.Rendering.SkyboxSettings", SceneSettings)
public:
    std::shared_ptr<engine::Material> SkyboxMaterial;

protected:
    void OnApplySettings() override { RegisterInGlobalContainer(); }
};

}  // namespace fox::core
