#pragma once

#include <cstddef>

#include "core/behaviour-tree/Task.h"

namespace fox::core::behaviourtree {

// Runs its children in order, resuming at the one that was running; the first failure fails it.
class SequenceTask : public Task {
    FOX_CLASS(SequenceTask, "Tools.BehaviourTree.SequenceTask", Task)
public:
    void Begin() override { _CurrentTaskIndex = 0; }
    TaskStatus Run() override {
        while (_CurrentTaskIndex >= 0 && static_cast<std::size_t>(_CurrentTaskIndex) < Children.size()) {
            const TaskStatus status = Children[static_cast<std::size_t>(_CurrentTaskIndex)]->UpdateTask();
            // A child that did not run is waited for, as a running one is.
            if (status == TaskStatus::Idle) return TaskStatus::Running;
            if (status != TaskStatus::Success) return status;
            ++_CurrentTaskIndex;
        }
        return TaskStatus::Success;
    }

protected:
    int _CurrentTaskIndex = 0;
};

}  // namespace fox::core::behaviourtree
