#pragma once

#include "core/behaviour-tree/Task.h"

namespace fox::core::behaviourtree {

// Turns its one child's success into failure and back; anything else runs on.
class InverterTask : public Task {
    FOX_CLASS(InverterTask, "Tools.BehaviourTree.InverterTask", Task)
public:
    TaskStatus Run() override {
        if (Children.size() != 1) return TaskStatus::Failure;
        switch (Children.front()->UpdateTask()) {
            case TaskStatus::Success: return TaskStatus::Failure;
            case TaskStatus::Failure: return TaskStatus::Success;
            default: return TaskStatus::Running;
        }
    }
};

}  // namespace fox::core::behaviourtree
