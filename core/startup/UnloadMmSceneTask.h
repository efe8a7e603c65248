#pragma once

#include "core/startup/UnloadSceneByIndexTask.h"

namespace fox::core {

// The matchmaking scene, once the battle map has loaded.
class UnloadMmSceneTask final : public UnloadSceneByIndexTask {
    FOX_CLASS(UnloadMmSceneTask, "FG.Core.Initialization.Tasks.UnloadMmSceneTask", UnloadSceneByIndexTask)

public:
    static constexpr int MatchmakingBuildIndex = 2;
    UnloadMmSceneTask() : UnloadSceneByIndexTask(MatchmakingBuildIndex) {}
};

}  // namespace fox::core
