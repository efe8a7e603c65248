#pragma once

#include "core/scenes/SceneLoadingParameters.h"
#include "core/scenes/SceneType.h"

namespace fox::core {

// A battle map, loaded beside the matchmaking scene, which it then unloads with the loading scene.
class FightSceneLoadingParameters final : public SceneLoadingParameters {
    FOX_CLASS(FightSceneLoadingParameters, "FightSceneLoadingParameters", SceneLoadingParameters)

public:
    explicit FightSceneLoadingParameters(SceneType target) : TargetSceneType(target) {}

    std::optional<TaskList> LoadingTasks() override;
    std::optional<TaskList> UnloadingTasks() override;

    const SceneType TargetSceneType;
};

}  // namespace fox::core
