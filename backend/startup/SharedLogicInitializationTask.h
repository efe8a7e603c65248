#pragma once

#include <memory>

#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "core/logging/ILogger.h"
#include "core/tasks/AutoCompletedTask.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::backend::startup {

// Back-end list, after the login: the rules engine over the player's profile and the loaded
// definitions, registered as ISharedLogic. Without a profile (the login could not read one) or
// without definitions it reports failure rather than building rules over nothing.
//
// The commands of the local log that the back-end has not confirmed are replayed onto the profile
// (those it has are skipped by their serials), so the rules stand where the player left them, the
// next command continues after the highest stored serial, and the log's batch carries the hash the
// back-end reaches too. The rules' log then goes to the console. Then it makes the command
// processor, which sends the log.
class SharedLogicInitializationTask : public core::AutoCompletedTask {
    FOX_CLASS(SharedLogicInitializationTask, "FG.Core.Initialization.Tasks.SharedLogicInitializationTask",
              core::AutoCompletedTask)
    FOX_DEPENDENCIES(SharedLogicInitializationTask, FOX_DEPENDENCY(_UserProfile), FOX_DEPENDENCY(_Logger),
                     FOX_DEPENDENCY(_Container))
public:
    void Run() override;

protected:
    void AutoCompletedRun() override;

private:
    void ReplayCommandLog(shared::ISharedLogic& logic);

    std::shared_ptr<S::UserProfile> _UserProfile;
    std::shared_ptr<core::ILogger> _Logger;
    std::shared_ptr<core::Container> _Container;
};

}  // namespace fox::backend::startup
