#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "runtime/Object.h"

namespace fox::engine {

// A call placed on a clip's time line: the function the animated object's receivers are told, with
// its arguments.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    std::shared_ptr<rt::Object> objectReferenceParameter;
};

// A clip as far as the headless animator plays it: its length, whether it loops, the float curves
// it feeds into the animator's parameters of the same names, and its events.
class AnimationClip final : public rt::Object {
    FOX_CLASS(AnimationClip, "Engine.AnimationClip", rt::Object)
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name, float length = 1, bool isLooping = false)
        : name(std::move(name)), length(length), isLooping(isLooping) {}

    std::string name;
    float length = 1;
    bool isLooping = false;
    std::map<std::string, AnimationCurve> curves;
    std::vector<AnimationEvent> events;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

// What a component on an animated object implements to receive the clips' events.
class IAnimationEventReceiver {
    FOX_INTERFACE(IAnimationEventReceiver, "Engine.IAnimationEventReceiver")
public:
    virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

class Animator;

// What a component on an animated object implements to take part in the animator's IK pass: called
// once per pass of every layer that has one, after the state machine stepped.
class IAnimatorIKReceiver {
    FOX_INTERFACE(IAnimatorIKReceiver, "Engine.IAnimatorIKReceiver")
public:
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace fox::engine
