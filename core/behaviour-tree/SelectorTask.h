#pragma once

#include "core/behaviour-tree/Task.h"

namespace fox::core::behaviourtree {

// Tries its children from the first on every run: the first running or successful one answers.
class SelectorTask : public Task {
    FOX_CLASS(SelectorTask, "Tools.BehaviourTree.SelectorTask", Task)
public:
    TaskStatus Run() override {
        for (const auto& child : Children) {
            const TaskStatus status = child->UpdateTask();
            if (status == TaskStatus::Running || status == TaskStatus::Success) return status;
        }
        return TaskStatus::Failure;
    }
};

}  // namespace fox::core::behaviourtree
