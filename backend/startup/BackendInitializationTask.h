#pragma once

#include <memory>

#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "core/tasks/AutoCompletedTask.h"

namespace fox::backend::startup {

// Back-end list: the plumbing of the back-end link in the global container: the configuration, the
// request queue, the command processor, the back-end event processor, the shared clock and the
// network state. Before them it puts the signing key in force (FOXGLOVE_AUTH_KEY, else the asset
// "Config/SigningConfig", else the development default) and developer mode as the stored game
// settings say.
class BackendInitializationTask : public core::AutoCompletedTask {
    FOX_CLASS(BackendInitializationTask, "FG.Core.Initialization.Tasks.BackendInitializationTask",
              core::AutoCompletedTask)
    FOX_DEPENDENCIES(BackendInitializationTask, FOX_DEPENDENCY(_Container))
public:
    static constexpr const char* BackendEventProcessorName = "BackendEventProcessor";

    void Run() override;

protected:
    void AutoCompletedRun() override;

private:
    std::shared_ptr<core::Container> _Container;
};

}  // namespace fox::backend::startup
