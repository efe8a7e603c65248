#pragma once

#include <memory>

#include "core/frame/ICoroutineExecutor.h"
#include "core/scenes/SceneManagerService.h"
#include "core/signals/SignalBus.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "core/tasks/Task.h"

namespace fox::core {

// Waits the matchmaker settings' extra search time before the battle scene is loaded.
class DelayBeforeLoadingGameTask : public Task {
    FOX_CLASS(DelayBeforeLoadingGameTask, "FG.Core.Initialization.Tasks.DelayBeforeLoadingGameTask", Task)
    FOX_DEPENDENCIES(DelayBeforeLoadingGameTask, FOX_DEPENDENCY(_ConnectionSettings),
                     FOX_DEPENDENCY(_CoroutineExecutor), FOX_DEPENDENCY(_SceneManagerService),
                     FOX_DEPENDENCY(_SignalBus))

public:
    ~DelayBeforeLoadingGameTask() override;
    void Run() override;

private:
    engine::Coroutine Wait(float seconds);

    std::shared_ptr<MatchmakerConnectionSettings> _ConnectionSettings;
    std::shared_ptr<ICoroutineExecutor> _CoroutineExecutor;
    // Not owned: the scene manager holds the queue that holds this task.
    std::weak_ptr<SceneManagerService> _SceneManagerService;
    std::shared_ptr<SignalBus> _SignalBus;
    engine::CoroutineHandle routine_;
};

}  // namespace fox::core
