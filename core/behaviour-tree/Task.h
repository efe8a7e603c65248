#pragma once

#include <memory>
#include <vector>

#include "core/behaviour-tree/TaskStatus.h"
#include "runtime/Object.h"

namespace fox::core::behaviourtree {

class BehaviourTree;

// A node of a behaviour tree. A task runs only through UpdateTask, which initialises it once and
// begins it on every fresh start (not while a run of it is in progress). Children are owned by
// their parent task; the parent link, which AddChild leaves to the caller, is weak.
class Task : public rt::Object, public std::enable_shared_from_this<Task> {
    FOX_CLASS(Task, "Tools.BehaviourTree.Task", rt::Object)
public:
    // The owning tree; cleared when the tree goes.
    class BehaviourTree* BehaviourTree = nullptr;
    std::weak_ptr<Task> Parent;
    TaskStatus Status = TaskStatus::Idle;
    std::vector<std::shared_ptr<Task>> Children;

    virtual void Init() {}
    virtual void Begin() {}
    virtual TaskStatus Run() = 0;
    virtual void OnChildRunning(Task& /*child*/) {}
    virtual void OnChildSuccess(Task& /*child*/) {}
    virtual void OnChildFailure(Task& /*child*/) {}
    virtual void OnChildAdded(Task& /*child*/) {}

    TaskStatus UpdateTask();

    // Appends the child, gives it this task's tree and registers it there; an empty child is
    // refused (nothing added, empty returned).
    std::shared_ptr<Task> AddChild(std::shared_ptr<Task> child);
    template <class T>
    std::shared_ptr<T> AddChild() {
        auto child = std::make_shared<T>();
        AddChild(std::static_pointer_cast<Task>(child));
        return child;
    }

    // This task as a T, or empty when it is none (or not held by a shared pointer).
    template <class T>
    std::shared_ptr<T> Cast() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }

protected:
    bool _Initialized = false;
};

}  // namespace fox::core::behaviourtree
