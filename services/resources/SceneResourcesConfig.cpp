/*
 * Turns the scene configuration's JSON into typed records, replacing whatever an earlier read
 * left.
 */
#include "services/resources/SceneResourcesConfig.h"

#include "core/logging/ConsoleLog.h"
#include "runtime/Json.h"

namespace fox::services::resources {

void SceneResourcesConfigProvider::ReadJson(const nlohmann::json& data) {
    Config.Configs.clear();
    const auto config = data.find("Config");
    // The list was cleared above, so a missing "Config" or "Configs" leaves it empty instead of
    // keeping old entries.
    if (config == data.end() || !config->contains("Configs")) return;
    for (const nlohmann::json& entry : config->at("Configs")) {
        const std::string name = entry.value("SceneName", std::string());
        const auto type = core::SceneTypes::Parse(name);
        if (!type) {
            core::ConsoleLog::LogWarning("Scene resources: unknown scene type " + name + " dropped");
            continue;
        }
        SceneResourceConfig scene;
        scene.SceneName = *type;
        // An absent key falls back to the default given here, but a key that is present with
        // another type makes value() throw.
        scene.GameScene = entry.value("GameScene", false);
        scene.BundleName = entry.value("BundleName", std::string());
        scene.UseBundles = entry.value("UseBundles", false);
        Config.Configs.push_back(std::move(scene));
    }
}

}  // namespace fox::services::resources

FOX_TYPE(fox::services::resources::SceneResourcesConfigProvider)
