#pragma once

#include "core/scenes/SceneType.h"
#include "runtime/Object.h"

namespace fox::core {

// Fired when a scene's loading list has completed.
struct LoadedSceneSignal {
    FOX_STRUCT(LoadedSceneSignal, "SceneManagerService.LoadedSceneSignal")
    core::SceneType LoadedSceneType = core::SceneType::Loading;
};

}  // namespace fox::core
