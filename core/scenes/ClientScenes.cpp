/*
 * Fills the engine's scene list by walking the scene types in order and giving each one not held
 * only by a bundle a function that populates its scene. The menu and map builders and the bundle
 * list sit in function-local statics, which the setters replace. The two builders are looked up
 * when a scene is built, but the bundle list is read inside Register and so has to be set before
 * it.
 */
#include "core/scenes/ClientScenes.h"

#include <algorithm>
#include <utility>

#include "core/scenes/SceneType.h"

namespace fox::core {

namespace {

ClientScenes::MapBuilder& MapBuilderSlot() {
    static ClientScenes::MapBuilder builder;
    return builder;
}

engine::SceneBuilder& MenuBuilderSlot() {
    static engine::SceneBuilder builder;
    return builder;
}

std::vector<SceneType>& BundleScenesSlot() {
    static std::vector<SceneType> scenes;
    return scenes;
}

// Defined by exclusion: a type added to SceneType counts as a battle map unless it is named here.
bool IsBattleMap(SceneType type) {
    return type != SceneType::Loading && type != SceneType::Menu && type != SceneType::Matchmaking;
}

}  // namespace

void ClientScenes::Register(engine::SceneSystem& scenes, const engine::SceneBuilder& startScene) {
    for (int i = 0; i < SceneTypes::Count; ++i) {
        auto type = static_cast<SceneType>(i);
        const auto& bundled = BundleScenesSlot();
        if (std::find(bundled.begin(), bundled.end(), type) != bundled.end()) continue;
        const std::string name = SceneTypes::Name(type);
        engine::SceneBuilder builder = [](engine::Scene) {};
        if (type == SceneType::Loading && startScene) builder = startScene;
        if (type == SceneType::Menu)
            builder = [](engine::Scene scene) {
                if (const engine::SceneBuilder& menu = MenuBuilderSlot()) menu(scene);
            };
        // The name is captured by value because the builder outlives this pass of the loop.
        if (IsBattleMap(type))
            builder = [name](engine::Scene scene) {
                if (const MapBuilder& map = MapBuilderSlot()) map(scene, name);
            };
        scenes.Register("Scenes/" + name, std::move(builder));
    }
}

void ClientScenes::SetMapBuilder(MapBuilder builder) {
    MapBuilderSlot() = std::move(builder);
}

void ClientScenes::SetMenuBuilder(engine::SceneBuilder builder) {
    MenuBuilderSlot() = std::move(builder);
}

void ClientScenes::SetBundleScenes(std::vector<SceneType> scenes) {
    BundleScenesSlot() = std::move(scenes);
}

}  // namespace fox::core
