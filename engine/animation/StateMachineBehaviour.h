#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/Object.h"

namespace fox::engine {

class Animator;

// Where a layer's state machine stands: the state, how far its clip has played (1 per length; past 1
// while a looping clip goes on), the clip's length and the state's speed.
struct AnimatorStateInfo {
    std::int32_t shortNameHash = 0;
    std::string_view name;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return stateName == name; }
};

// A script on an animator state: told when the animator enters the state, at every step while it
// plays, and when it leaves. The animator names itself and the layer before each call.
class StateMachineBehaviour : public rt::Object {
    FOX_CLASS(StateMachineBehaviour, "Engine.StateMachineBehaviour", rt::Object)
public:
    virtual void OnStateEnter() {}
    virtual void OnStateUpdate(const AnimatorStateInfo& /*stateInfo*/) {}
    virtual void OnStateExit() {}

    // The instance an animator runs for this one (a prototype on a controller's state, or a copied
    // animator's script): by default a fresh one of the same class; scripts with settings copy them.
    virtual std::shared_ptr<StateMachineBehaviour> Clone() const {
        return std::dynamic_pointer_cast<StateMachineBehaviour>(GetType().CreateInstance());
    }

    // The animator and layer of the current call (null before the first).
    Animator* animator() const { return animator_; }
    std::int32_t layerIndex() const { return layer_; }
    void BindAnimator(Animator* animator, std::int32_t layerIndex) {
        animator_ = animator;
        layer_ = layerIndex;
    }

private:
    Animator* animator_ = nullptr;
    std::int32_t layer_ = 0;
};

}  // namespace fox::engine
