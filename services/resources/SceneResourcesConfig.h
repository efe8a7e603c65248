#pragma once

#include <string>
#include <vector>

#include "core/scenes/SceneType.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::services::resources {

// One scene: a battle map or not, and whether a bundle holds it.
struct SceneResourceConfig {
    core::SceneType SceneName = core::SceneType::Loading;
    bool GameScene = false;
    std::string BundleName;
    bool UseBundles = false;
};

struct SceneResourcesConfig {
    std::vector<SceneResourceConfig> Configs;
};

// Which scenes the app holds and which come in bundles ("Config/SceneResources"). An entry whose
// scene type this client does not know is dropped with a warning.
class SceneResourcesConfigProvider final : public engine::ScriptableObject {
    FOX_CLASS(SceneResourcesConfigProvider, "FG.Core.SceneResources.SceneResourcesConfigProvider",
              engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/SceneResources";

    SceneResourcesConfig Config;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::services::resources
