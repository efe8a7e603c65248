#pragma once

#include <memory>

#include "core/behaviour-tree/BehaviourTree.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core::behaviourtree {

// A scene component that builds its tree when it is created and runs it when UpdateBT is called;
// subclasses build the tree and blackboard and decide when to run.
class BehaviourTreeExecutor : public engine::MonoBehaviour {
    FOX_CLASS(BehaviourTreeExecutor, "Tools.BehaviourTree.BehaviourTreeExecutor", engine::MonoBehaviour)
public:
    std::shared_ptr<class BehaviourTree> BehaviourTree;

    void Awake() override;
    virtual void Initialize() {}
    // An empty tree and a fresh blackboard unless a subclass builds its own.
    virtual std::shared_ptr<class BehaviourTree> BuildBehaviourTree();
    virtual std::shared_ptr<Blackboard> BuildBlackboard();
    // Nothing without a tree.
    virtual void UpdateBT();
};

}  // namespace fox::core::behaviourtree
