#pragma once

#include "core/scenes/SceneLoadingParameters.h"

namespace fox::core {

// The menu: its container and context, its engine scene, then the menu start-up list.
class MenuSceneLoadingParameters final : public SceneLoadingParameters {
    FOX_CLASS(MenuSceneLoadingParameters, "MenuSceneLoadingParameters", SceneLoadingParameters)

public:
    std::optional<TaskList> LoadingTasks() override;
    std::optional<TaskList> UnloadingTasks() override;
};

}  // namespace fox::core
