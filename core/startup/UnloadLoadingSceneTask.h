#pragma once

#include "core/startup/UnloadSceneByIndexTask.h"

namespace fox::core {

// The loading scene, once the battle map has loaded.
class UnloadLoadingSceneTask final : public UnloadSceneByIndexTask {
    FOX_CLASS(UnloadLoadingSceneTask, "FG.Core.Initialization.Tasks.UnloadLoadingSceneTask",
              UnloadSceneByIndexTask)

public:
    static constexpr int LoadingBuildIndex = 0;
    UnloadLoadingSceneTask() : UnloadSceneByIndexTask(LoadingBuildIndex) {}
};

}  // namespace fox::core
