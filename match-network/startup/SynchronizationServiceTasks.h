#pragma once

#include <memory>

#include "core/di/GameContainer.h"
#include "core/tasks/AutoCompletedTask.h"

namespace fox::matchnet {

// Makes the battle's synchronization service once every listener of its announcements is loaded.
class SynchronizationServiceInitializationTask final : public core::AutoCompletedTask {
    FOX_CLASS(SynchronizationServiceInitializationTask, "SynchronizationServiceInitializationTask",
              core::AutoCompletedTask)
    FOX_DEPENDENCIES(SynchronizationServiceInitializationTask, FOX_DEPENDENCY(_Container))

public:
    void Run() override;

protected:
    void AutoCompletedRun() override;

private:
    std::shared_ptr<core::GameContainer> _Container;
};

// Takes it down at the battle's end.
class SynchronizationServiceUnloadTask final : public core::AutoCompletedTask {
    FOX_CLASS(SynchronizationServiceUnloadTask, "SynchronizationServiceUnloadTask", core::AutoCompletedTask)
    FOX_DEPENDENCIES(SynchronizationServiceUnloadTask, FOX_DEPENDENCY(_Container))

protected:
    void AutoCompletedRun() override;

private:
    std::shared_ptr<core::GameContainer> _Container;
};

}  // namespace fox::matchnet
