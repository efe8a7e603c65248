/*
 * Carries a task through one step, from preparation to the report to its parent, and attaches
 * children to a task and its tree.
 */
#include "core/behaviour-tree/Task.h"

#include "core/behaviour-tree/BehaviourTree.h"

namespace fox::core::behaviourtree {

TaskStatus Task::UpdateTask() {
    if (!_Initialized) {
        Init();
        _Initialized = true;
    }
    // Status still holds the previous result: after Success or Failure the task begins anew, after
    // Running it carries on.
    if (Status != TaskStatus::Running) Begin();
    Status = Run();
    if (auto parent = Parent.lock()) {
        switch (Status) {
            case TaskStatus::Running: parent->OnChildRunning(*this); break;
            case TaskStatus::Success: parent->OnChildSuccess(*this); break;
            case TaskStatus::Failure: parent->OnChildFailure(*this); break;
            case TaskStatus::Idle: break;
        }
    }
    return Status;
}

std::shared_ptr<Task> Task::AddChild(std::shared_ptr<Task> child) {
    if (!child) return nullptr;
    Children.push_back(child);
    // The child gets the tree known at this moment and its own children are not visited, so build
    // from the root down.
    child->BehaviourTree = BehaviourTree;
    if (BehaviourTree) BehaviourTree->RegisterTask(child);
    OnChildAdded(*child);
    return child;
}

}  // namespace fox::core::behaviourtree

FOX_TYPE(fox::core::behaviourtree::Task)
