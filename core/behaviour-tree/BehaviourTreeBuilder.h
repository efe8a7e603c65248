#pragma once

#include <memory>

#include "core/behaviour-tree/BehaviourTree.h"

namespace fox::core::behaviourtree {

// BehaviourTreeBuilder<> is the abstract builder; BehaviourTreeBuilder<T> adds the process-wide
// instance of T, made on first use and kept.
template <class T = void>
class BehaviourTreeBuilder;

template <>
class BehaviourTreeBuilder<void> {
public:
    virtual ~BehaviourTreeBuilder() = default;
    virtual std::shared_ptr<BehaviourTree> Build() = 0;
};

template <class T>
class BehaviourTreeBuilder : public BehaviourTreeBuilder<void> {
public:
    static T& Instance() {
        static T* instance = new T();  // kept for the process
        return *instance;
    }
};

}  // namespace fox::core::behaviourtree
