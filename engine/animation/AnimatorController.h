#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "runtime/Object.h"

namespace fox::engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// One parameter the animator's controller declares, with its default value.
struct AnimatorControllerParameter {
    AnimatorControllerParameter() = default;
    AnimatorControllerParameter(std::string name, AnimatorControllerParameterType type,
                                float defaultFloat = 0, std::int32_t defaultInt = 0, bool defaultBool = false)
        : name(std::move(name)),
          type(type),
          defaultFloat(defaultFloat),
          defaultInt(defaultInt),
          defaultBool(defaultBool) {}
    std::string name;
    std::int32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// One test of a transition on a parameter: a bool or trigger set (If) or not (IfNot), a number above,
// below, equal to or other than the threshold.
struct AnimatorCondition {
    AnimatorCondition(AnimatorConditionMode mode, std::string parameter, float threshold = 0)
        : mode(mode), parameter(std::move(parameter)), threshold(threshold) {}
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// A move from a state (`from` empty: from any other state) to another, taken at once when all its
// conditions hold and, with an exit time, once the state's normalised time has reached it. The
// triggers it tests are consumed.
struct AnimatorStateTransition {
    AnimatorStateTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions = {},
                            bool hasExitTime = false, float exitTime = 1)
        : from(std::move(from)),
          to(std::move(to)),
          conditions(std::move(conditions)),
          hasExitTime(hasExitTime),
          exitTime(exitTime) {}
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
};

// A state of a layer: the clip it plays (none: a one-second empty motion), its speed, and the
// scripts on it. The scripts here are the prototypes: every animator runs its own instances.
struct AnimatorState {
    AnimatorState(std::string name, AnimationClipPtr motion = nullptr, float speed = 1,
                  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours = {})
        : name(std::move(name)), motion(std::move(motion)), speed(speed), behaviours(std::move(behaviours)) {}
    std::string name;
    AnimationClipPtr motion;
    float speed = 1;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorControllerLayer {
    AnimatorControllerLayer(std::string name, float defaultWeight, bool iKPass,
                            std::vector<AnimatorState> states, std::string defaultState = {},
                            std::vector<AnimatorStateTransition> transitions = {})
        : name(std::move(name)),
          defaultWeight(defaultWeight),
          iKPass(iKPass),
          states(std::move(states)),
          defaultState(std::move(defaultState)),
          transitions(std::move(transitions)) {}
    std::string name;
    float defaultWeight = 1;
    // Whether the animator runs an IK pass for this layer.
    bool iKPass = false;
    std::vector<AnimatorState> states;
    // The state a layer starts in; empty: the first.
    std::string defaultState;
    std::vector<AnimatorStateTransition> transitions;
};

class AnimatorController;

// What an animator plays: a controller, or a controller seen through clip overrides.
class RuntimeAnimatorController : public rt::Object {
    FOX_CLASS(RuntimeAnimatorController, "Engine.RuntimeAnimatorController", rt::Object)
public:
    std::string name;

    // The controller whose parameters, layers and states play.
    virtual const AnimatorController* Controller() const = 0;
    // The clip that plays where the controller names `clip`.
    virtual AnimationClipPtr Resolve(const AnimationClipPtr& clip) const { return clip; }
    // Every distinct clip the states name, in state order.
    std::vector<AnimationClipPtr> animationClips() const;
};

class AnimatorController final : public RuntimeAnimatorController {
    FOX_CLASS(AnimatorController, "Engine.AnimatorController", RuntimeAnimatorController)
public:
    const AnimatorController* Controller() const override { return this; }

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
};

// Another controller's states with some of its clips replaced.
class AnimatorOverrideController final : public RuntimeAnimatorController {
    FOX_CLASS(AnimatorOverrideController, "Engine.AnimatorOverrideController", RuntimeAnimatorController)
public:
    using ClipPair = std::pair<AnimationClipPtr, AnimationClipPtr>;

    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller);

    const AnimatorController* Controller() const override;
    AnimationClipPtr Resolve(const AnimationClipPtr& clip) const override;

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return _Base; }
    void set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    // How many clips of the controller can be overridden.
    std::int32_t overridesCount() const { return static_cast<std::int32_t>(_Overrides.size()); }
    // Every overridable clip with its override (null: none), in the controller's order.
    void GetOverrides(std::vector<ClipPair>& overrides) const;
    // Sets the override of every pair whose first clip the controller has, itself or one of its name
    // (a settings asset names the clips it replaces); other pairs are ignored.
    void ApplyOverrides(const std::vector<ClipPair>& overrides);
    AnimationClipPtr GetOverride(const AnimationClipPtr& original) const;
    void SetOverride(const AnimationClipPtr& original, const AnimationClipPtr& clip);

private:
    std::shared_ptr<RuntimeAnimatorController> _Base;
    std::vector<ClipPair> _Overrides;
};

}  // namespace fox::engine
