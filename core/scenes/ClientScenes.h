#pragma once

#include "engine/scene/SceneSystem.h"

namespace fox::core {

// The client's build list: every scene type under its own name, in type order, so that the
// loading scene is build index 0 and the matchmaking scene 2. The scenes hold no objects yet but
// what `startScene` builds into the loading scene (the start scene, with its initializer).
struct ClientScenes {
    static void Register(engine::SceneSystem& scenes, const engine::SceneBuilder& startScene = {});
};

}  // namespace fox::core
