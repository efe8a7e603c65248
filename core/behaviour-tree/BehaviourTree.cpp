/*
 * Acts as the root of a task tree: it keeps the registered tasks, times its runs and updates the
 * first child, ignoring further ones.
 */
#include "core/behaviour-tree/BehaviourTree.h"

#include "core/behaviour-tree/BehaviourTreeExecutor.h"
#include "core/utils/InvalidOperationException.h"
#include "engine/time/Time.h"

namespace fox::core::behaviourtree {

BehaviourTree::~BehaviourTree() {
    // A task kept by someone else outlives its tree: it must not reach into it.
    for (const auto& task : Tasks) {
        // The comparison spares a task that has since been given to another tree.
        if (task && task->BehaviourTree == this) task->BehaviourTree = nullptr;
    }
}

void BehaviourTree::RegisterTask(std::shared_ptr<Task> task) {
    Tasks.push_back(std::move(task));
}

TaskStatus BehaviourTree::Run() {
    const float now = engine::Time::time();
    // Set before the child runs, so tasks can read it; runs at 12.0 and 12.5 seconds give 0.5.
    DeltaTime = now - _LastRunTime;
    _LastRunTime = now;
    if (Children.empty() || !Children.front())
        throw InvalidOperationException("BehaviourTree: a tree needs a task to run");
    return Children.front()->UpdateTask();
}

}  // namespace fox::core::behaviourtree

FOX_TYPE(fox::core::behaviourtree::BehaviourTree)
