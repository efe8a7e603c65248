#pragma once

#include "core/tasks/Task.h"

namespace fox::backend {

// Start-up: binds the social platform account, complete whatever the outcome.
class SocialLoginTask : public core::Task {
    FOX_CLASS(SocialLoginTask, "Common.Core.GameInitializationTasks.SocialLoginTask", core::Task)
public:
    void Run() override;
};

}  // namespace fox::backend
