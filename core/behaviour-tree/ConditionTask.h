/*
 * A task that guards a single child with a condition, asked afresh on every run.
 */
#pragma once

#include <functional>

#include "core/behaviour-tree/Task.h"

namespace fox::core::behaviourtree {

// Runs its one child while the condition holds.
class ConditionTask : public Task {
    FOX_CLASS(ConditionTask, "Tools.BehaviourTree.ConditionTask", Task)
public:
    std::function<bool()> Condition;
    TaskStatus OnConditionFailStatus = TaskStatus::Failure;

    TaskStatus Run() override {
        if (!Condition || Children.size() != 1) return TaskStatus::Failure;
        // The child is not updated here, so one left Running resumes without a Begin once the
        // condition holds again.
        if (!Condition()) return OnConditionFailStatus;
        return Children.front()->UpdateTask();
    }
};

}  // namespace fox::core::behaviourtree
