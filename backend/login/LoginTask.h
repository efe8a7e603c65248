#pragma once

#include "core/tasks/Task.h"

namespace fox::backend::Login {

// Start-up: registers the login service, resolves it and logs in.
class LoginTask : public core::Task {
    FOX_CLASS(LoginTask, "Common.Core.GameInitializationTasks.LoginTask", core::Task)
public:
    void Run() override;
};

}  // namespace fox::backend::Login
