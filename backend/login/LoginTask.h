#pragma once

#include <memory>

#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "core/tasks/Task.h"

namespace fox::backend {

// Start-up: registers the login service, resolves it and logs in; once the login has answered, the
// request queue names the logged-in player (IPlayerIdProvider). Waits as long as the login does.
class LoginTask : public core::Task {
    FOX_CLASS(LoginTask, "Common.Core.GameInitializationTasks.LoginTask", core::Task)
    FOX_DEPENDENCIES(LoginTask, FOX_DEPENDENCY(_Container))
public:
    void Run() override;

private:
    void OnLoggedIn();

    std::shared_ptr<core::Container> _Container;
};

}  // namespace fox::backend
