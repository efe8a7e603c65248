/*
 * Builds a behaviour tree when the component wakes and updates it on request. Initialize comes
 * before both build hooks, so a subclass can prepare there what they need.
 */
#include "core/behaviour-tree/BehaviourTreeExecutor.h"

namespace fox::core::behaviourtree {

void BehaviourTreeExecutor::Awake() {
    Initialize();
    BehaviourTree = BuildBehaviourTree();
    if (!BehaviourTree) return;
    BehaviourTree->Blackboard = BuildBlackboard();
    BehaviourTree->Executor = this;
    // Called last, so an overriding Init already finds the blackboard and executor.
    BehaviourTree->Init();
}

std::shared_ptr<BehaviourTree> BehaviourTreeExecutor::BuildBehaviourTree() {
    return std::make_shared<class BehaviourTree>();
}

std::shared_ptr<Blackboard> BehaviourTreeExecutor::BuildBlackboard() {
    return std::make_shared<Blackboard>();
}

void BehaviourTreeExecutor::UpdateBT() {
    if (BehaviourTree) BehaviourTree->UpdateTask();
}

}  // namespace fox::core::behaviourtree

FOX_TYPE(fox::core::behaviourtree::BehaviourTreeExecutor)
