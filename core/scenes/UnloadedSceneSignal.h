#pragma once

#include "core/scenes/SceneType.h"
#include "runtime/Object.h"

namespace fox::core {

// Fired when a scene's unloading list has completed.
struct UnloadedSceneSignal {
    FOX_STRUCT(UnloadedSceneSignal, "SceneManagerService.UnloadedSceneSignal")
    core::SceneType UnloadedSceneType = core::SceneType::Loading;
};

}  // namespace fox::core
