#pragma once

#include "runtime/Object.h"

namespace fox::engine {

// A script on an animator state: told when the animator enters and leaves that state. Headless, the
// animator has no state graph, so whoever drives the animation (a test, a clip player) calls these.
class StateMachineBehaviour : public rt::Object {
    FOX_CLASS(StateMachineBehaviour, "Engine.StateMachineBehaviour", rt::Object)
public:
    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
};

}  // namespace fox::engine
