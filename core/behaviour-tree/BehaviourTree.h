#pragma once

#include <memory>
#include <vector>

#include "core/behaviour-tree/Blackboard.h"
#include "core/behaviour-tree/Task.h"
#include "engine/core/Ref.h"

namespace fox::core::behaviourtree {

class BehaviourTreeExecutor;

// The root of a tree: it is its own tree, runs its first child and measures the game time between
// its runs. It holds every task registered under it.
class BehaviourTree : public Task {
    FOX_CLASS(BehaviourTree, "Tools.BehaviourTree.BehaviourTree", Task)
public:
    BehaviourTree() { Task::BehaviourTree = this; }
    ~BehaviourTree() override;
    BehaviourTree(const BehaviourTree&) = delete;
    BehaviourTree& operator=(const BehaviourTree&) = delete;

    std::vector<std::shared_ptr<Task>> Tasks;
    std::shared_ptr<behaviourtree::Blackboard> Blackboard;
    engine::Ref<BehaviourTreeExecutor> Executor;
    float DeltaTime = 0.0f;

    void RegisterTask(std::shared_ptr<Task> task);
    // Throws InvalidOperationException when the tree has no child to run.
    TaskStatus Run() override;

private:
    float _LastRunTime = 0.0f;
};

}  // namespace fox::core::behaviourtree
