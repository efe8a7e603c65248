#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/scenes/SceneType.h"
#include "engine/scene/SceneSystem.h"

namespace fox::core {

// The client's build list: every scene type under its own name, in type order, so that the
// loading scene is build index 0 and the matchmaking scene 2; a scene that only a bundle holds is
// left out, so that its name opens the bundle's scene. The scenes hold no objects but
// what `startScene` builds into the loading scene (the start scene, with its initializer), what
// the menu builder, when one is set, builds into the menu scene and what the map builder builds into
// a battle map's scene.
struct ClientScenes {
    using MapBuilder = std::function<void(engine::Scene scene, const std::string& sceneName)>;

    static void Register(engine::SceneSystem& scenes, const engine::SceneBuilder& startScene = {});
    // Read when a battle map loads, so it may be set after Register; empty clears it.
    static void SetMapBuilder(MapBuilder builder);
    // The same for the menu scene.
    static void SetMenuBuilder(engine::SceneBuilder builder);
    // The scenes that only bundles hold, read by Register; empty clears them.
    static void SetBundleScenes(std::vector<SceneType> scenes);
};

}  // namespace fox::core
