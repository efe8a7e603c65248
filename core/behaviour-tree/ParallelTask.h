#pragma once

#include "core/behaviour-tree/Task.h"

namespace fox::core::behaviourtree {

// Runs every child on every run and never ends by itself.
class ParallelTask : public Task {
    FOX_CLASS(ParallelTask, "Tools.BehaviourTree.ParallelTask", Task)
public:
    TaskStatus Run() override {
        for (const auto& child : Children) child->UpdateTask();
        return TaskStatus::Running;
    }
};

}  // namespace fox::core::behaviourtree
