#pragma once

#include "core/tasks/Task.h"

namespace fox::core {

// A step that finishes synchronously: Run calls AutoCompletedRun, then reports completion.
class AutoCompletedTask : public Task {
    FOX_CLASS(AutoCompletedTask, "FG.Core.Initialization.AutoCompletedTask", Task)

public:
    void Run() override {
        AutoCompletedRun();
        Complete();
    }

protected:
    virtual void AutoCompletedRun() = 0;
};

}  // namespace fox::core
