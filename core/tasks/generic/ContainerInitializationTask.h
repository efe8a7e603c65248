#pragma once

#include "core/tasks/AutoCompletedTask.h"

namespace fox::core {

// Registers the global container in itself under Container, so that tasks and services can name
// it as a dependency.
class ContainerInitializationTask : public AutoCompletedTask {
    FOX_CLASS(ContainerInitializationTask, "FG.Core.Initialization.Tasks.ContainerInitializationTask",
              AutoCompletedTask)

protected:
    void AutoCompletedRun() override;
};

}  // namespace fox::core
