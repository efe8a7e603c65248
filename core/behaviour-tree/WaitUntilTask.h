/*
 * A task that stays running until its condition turns true, asking once per run.
 */
#pragma once

#include <functional>

#include "core/behaviour-tree/Task.h"

namespace fox::core::behaviourtree {

class WaitUntilTask : public Task {
    FOX_CLASS(WaitUntilTask, "Tools.BehaviourTree.WaitUntilTask", Task)
public:
    std::function<bool()> Condition;

    TaskStatus Run() override {
        // Fails at once, since nothing could end the wait.
        if (!Condition) return TaskStatus::Failure;
        return Condition() ? TaskStatus::Success : TaskStatus::Running;
    }
};

}  // namespace fox::core::behaviourtree
