#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "core/di/Container.h"
#include "core/scenes/SceneType.h"
#include "menu/scene/ISceneResourcesConfig.h"
#include "runtime/Object.h"
#include "services/resources/SceneResourcesConfig.h"

namespace fox::services::resources {

// The menu's scene select reads the scene resources configuration through this: the provider the
// start-up loaded into the container, found when asked (it is loaded after this is registered).
class MenuSceneResourcesConfig final : public rt::Object, public menu::ISceneResourcesConfig {
    FOX_CLASS(MenuSceneResourcesConfig, "Services.Resources.MenuSceneResourcesConfig", rt::Object,
              menu::ISceneResourcesConfig)
public:
    // Held weakly: this lives in that container.
    explicit MenuSceneResourcesConfig(std::weak_ptr<core::Container> container)
        : container_(std::move(container)) {}

    std::optional<bool> GameScene(core::SceneType type) const override {
        auto container = container_.lock();
        if (!container || !container->IsRegistred<SceneResourcesConfigProvider>()) return std::nullopt;
        auto provider = container->Resolve<SceneResourcesConfigProvider>();
        if (!provider) return std::nullopt;
        for (const SceneResourceConfig& config : provider->Config.Configs)
            if (config.SceneName == type) return config.GameScene;
        return std::nullopt;
    }

private:
    std::weak_ptr<core::Container> container_;
};

}  // namespace fox::services::resources
