#pragma once

#include "core/scenes/SceneType.h"
#include "runtime/Object.h"

namespace fox::core {

// Fired at the start of every scene change, with the scene being loaded.
struct StartLoadSceneSignal {
    FOX_STRUCT(StartLoadSceneSignal, "Common.Features.SceneManagement.StartLoadSceneSignal")
    core::SceneType SceneType = core::SceneType::Loading;
};

}  // namespace fox::core
