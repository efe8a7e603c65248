#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Behaviour.h"

namespace fox::engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// One parameter the animator's controller declares, with its default value.
struct AnimatorControllerParameter {
    std::string name;
    std::int32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;
};

// Whether an animator keeps animating while none of its renderers is seen.
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

// The typed parameters of an animation controller, by name or by id, and the scripts on its states,
// headless: no state graph, layers or clips yet, so a trigger stays set until it is reset. As the engine
// does, a parameter that is not declared, or is declared with another type, is reported as a warning and
// reads as zero.
class Animator final : public Behaviour {
    FOX_CLASS(Animator, "Engine.Animator", Behaviour)
public:
    Animator() = default;
    // A copy (Instantiate) runs fresh instances of the original's state scripts, not the same ones: each
    // animator's scripts keep their own state. A script whose type cannot be made is shared.
    Animator(const Animator& other);
    Animator& operator=(const Animator&) = delete;

    // The animation system's id of a parameter name (stable across runs and builds).
    static std::int32_t StringToHash(std::string_view name);

    AnimatorCullingMode cullingMode = AnimatorCullingMode::CullUpdateTransforms;

    // What the controller declares, in declaration order; declaring a name again replaces it.
    void AddParameter(std::string_view name, AnimatorControllerParameterType type);
    void AddParameter(const AnimatorControllerParameter& parameter);
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    std::int32_t parameterCount() const { return static_cast<std::int32_t>(parameters_.size()); }

    float GetFloat(std::string_view name) const;
    float GetFloat(std::int32_t id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(std::int32_t id, float value);
    std::int32_t GetInteger(std::string_view name) const;
    std::int32_t GetInteger(std::int32_t id) const;
    void SetInteger(std::string_view name, std::int32_t value);
    void SetInteger(std::int32_t id, std::int32_t value);
    bool GetBool(std::string_view name) const;
    bool GetBool(std::int32_t id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(std::int32_t id, bool value);
    void SetTrigger(std::string_view name);
    void SetTrigger(std::int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(std::int32_t id);
    // Whether a trigger is set (a test's view of what a state machine would consume).
    bool IsTriggerSet(std::int32_t id) const;

    // The scripts on the controller's states, in the order added.
    void AddBehaviour(std::shared_ptr<StateMachineBehaviour> behaviour) {
        if (behaviour) behaviours_.push_back(std::move(behaviour));
    }
    const std::vector<std::shared_ptr<StateMachineBehaviour>>& GetBehaviours() const { return behaviours_; }
    // The first script of that class or one derived from it, or null.
    template <class T>
    std::shared_ptr<T> GetBehaviour() const {
        for (const auto& b : behaviours_)
            if (auto typed = std::dynamic_pointer_cast<T>(b)) return typed;
        return nullptr;
    }

    // Whether the clips' animation events reach the object's scripts.
    bool fireEvents() const { return fire_events_; }
    void set_fireEvents(bool value) { fire_events_ = value; }

private:
    bool fire_events_ = true;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours_;
    struct Value {
        float f = 0;
        std::int32_t i = 0;
        bool b = false;
    };
    struct Slot {
        std::int32_t id = 0;
        std::int32_t index = -1;  // into parameters_ and values_; -1: empty
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    };

    // The parameter's index, or -1 (after a warning) when it is missing or of another type.
    std::int32_t Find(std::int32_t id, AnimatorControllerParameterType type,
                      bool trigger_or_bool = false) const;
    void Reindex();

    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<Value> values_;
    // Open addressing by id, a power of two long and at most half full: lookups by id allocate
    // nothing and take a probe or two, since units touch dozens of parameters every frame.
    std::vector<Slot> index_;
    std::uint32_t shift_ = 32;
};

}  // namespace fox::engine
