#pragma once

#include "core/scenes/SceneLoadingParameters.h"

namespace fox::core {

// The loading scene: only its engine scene; nothing to tear down.
class LoadingSceneLoadingParameters final : public SceneLoadingParameters {
    FOX_CLASS(LoadingSceneLoadingParameters, "LoadingSceneLoadingParameters", SceneLoadingParameters)

public:
    std::optional<TaskList> LoadingTasks() override;
    std::optional<TaskList> UnloadingTasks() override { return TaskList{}; }
};

}  // namespace fox::core
