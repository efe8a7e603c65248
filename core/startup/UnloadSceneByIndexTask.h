#pragma once

#include <memory>

#include "core/frame/ICoroutineExecutor.h"
#include "core/signals/SignalBus.h"
#include "core/tasks/AutoCompletedTask.h"

namespace fox::core {

// Starts unloading the engine scene of a build index when it is loaded, without waiting for it.
class UnloadSceneByIndexTask : public AutoCompletedTask {
    FOX_CLASS(UnloadSceneByIndexTask, "FG.Core.Initialization.Tasks.UnloadSceneByIndexTask",
              AutoCompletedTask)
    FOX_DEPENDENCIES(UnloadSceneByIndexTask, FOX_PROTECTED_DEPENDENCY(_SignalBus),
                     FOX_PROTECTED_DEPENDENCY(_CoroutineExecutor))

protected:
    explicit UnloadSceneByIndexTask(int buildIndex) : buildIndex_(buildIndex) {}
    void AutoCompletedRun() override;

    std::shared_ptr<SignalBus> _SignalBus;
    std::shared_ptr<ICoroutineExecutor> _CoroutineExecutor;

private:
    int buildIndex_;
};

}  // namespace fox::core
