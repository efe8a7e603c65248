#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace fox::engine {

// Whether an animator keeps animating while none of its renderers is seen. Headless nothing is drawn,
// so every animator counts as seen.
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

// When an animator steps: every frame on game time, on the physics step, or every frame on real time.
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

// The typed parameters of an animation controller, by name or by id, and, once a controller is given,
// its layers with their weights and state machines, played headless: every step a layer's state
// advances by its clip's length, the clip's curves feed the float parameters of their names, its
// events reach the object's receivers, the first transition whose conditions hold is taken at once
// (no blending), and the layers with an IK pass call the object's IK receivers. Without a controller a
// trigger stays set until it is reset. As the engine does, a parameter that is not declared, or is
// declared with another type, is reported as a warning and reads as zero.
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
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // The controller played (null: none). Giving one declares its parameters with their defaults and
    // starts every layer in its default state, whose scripts run at the next step; giving one over the
    // same controller (an override of other clips) keeps parameters, weights and states.
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    void set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    // One step of the state machines by `deltaTime` seconds (the frame and physics messages call it
    // as the update mode says).
    void Update(float deltaTime);
    void Update() override;
    void FixedUpdate() override;

    // Jumps a layer to a state at once (its old state's scripts exit, the new one's enter); an unknown
    // state is a warning.
    void Play(std::string_view stateName, std::int32_t layer = 0, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(std::int32_t layer) const;

    std::int32_t layerCount() const { return static_cast<std::int32_t>(layers_.size()); }
    std::string GetLayerName(std::int32_t layer) const;
    // The index of the layer of that name, or -1.
    std::int32_t GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(std::int32_t layer) const;
    void SetLayerWeight(std::int32_t layer, float weight);

    // The IK goals and hints the IK receivers set during a pass.
    void SetIKPosition(AvatarIKGoal goal, Vector3 position) { goals_[Index(goal)].position = position; }
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return goals_[Index(goal)].position; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) { goals_[Index(goal)].positionWeight = weight; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].positionWeight; }
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { goals_[Index(goal)].rotation = rotation; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return goals_[Index(goal)].rotation; }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) { goals_[Index(goal)].rotationWeight = weight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return goals_[Index(goal)].rotationWeight; }
    void SetIKHintPosition(AvatarIKHint hint, Vector3 position) { hints_[Index(hint)].position = position; }
    Vector3 GetIKHintPosition(AvatarIKHint hint) const { return hints_[Index(hint)].position; }
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
        hints_[Index(hint)].positionWeight = weight;
    }
    float GetIKHintPositionWeight(AvatarIKHint hint) const { return hints_[Index(hint)].positionWeight; }

    // What the controller declares, in declaration order; declaring a name again replaces it.
    void AddParameter(std::string_view name, AnimatorControllerParameterType type);
    void AddParameter(const AnimatorControllerParameter& parameter);
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    std::int32_t parameterCount() const { return static_cast<std::int32_t>(parameters_.size()); }

    // A parameter's id with where it was found: reads and writes through it skip the lookup while
    // the animator's parameters stay as they were, and are those by id otherwise (a missing one warns
    // each time). Units touch the same parameters at every tick. One per parameter and kind.
    class ParameterId {
    public:
        ParameterId() = default;
        explicit ParameterId(std::int32_t id) : id_(id) {}
        explicit ParameterId(std::string_view name) : id_(StringToHash(name)) {}
        std::int32_t id() const { return id_; }

    private:
        friend class Animator;
        std::int32_t id_ = 0;
        mutable std::int32_t index_ = -1;
        mutable AnimatorControllerParameterType type_ = AnimatorControllerParameterType::Float;
        // The layout it was found in (0: none); unique to one animator's parameters at one time.
        mutable std::uint64_t layout_ = 0;
    };

    // Parameters of one kind used together: reads and writes through it check the layout once for
    // all of them, where handles check one each. Until all of them are there (or after a change of
    // the parameters) it goes as the handles one by one, warnings included.
    template <std::size_t N>
    class ParameterGroup {
        static_assert(N <= 32);

    public:
        ParameterGroup() = default;
        explicit ParameterGroup(const std::array<const char*, N>& names) {
            for (std::size_t i = 0; i < N; ++i) ids_[i] = ParameterId(std::string_view(names[i]));
        }
        const ParameterId& operator[](std::size_t i) const { return ids_[i]; }
        std::span<const ParameterId, N> ids() const { return ids_; }

    private:
        friend class Animator;
        std::array<ParameterId, N> ids_{};
        // Where each parameter's value lies in the values, in bytes: an access is one load of it and
        // one of the value, no scaling in between.
        mutable std::array<std::uint32_t, N> offset_{};
        mutable AnimatorControllerParameterType type_ = AnimatorControllerParameterType::Float;
        mutable std::uint64_t layout_ = 0;
    };

    // Inline, as units read and write their groups at every tick; the first lookups are out of line.
    template <std::size_t N>
    [[gnu::always_inline]] void GetFloats(const ParameterGroup<N>& group, std::span<float, N> out) const {
        if (Cached(group, AnimatorControllerParameterType::Float)) [[likely]] {
            const Value* values = values_.data();
            Unrolled<N>([&](std::size_t i) { out[i] = At(values, group.offset_[i]).f; });
            return;
        }
        LookUpFloats(group, out);
    }
    template <std::size_t N>
    [[gnu::always_inline]] std::uint32_t GetBools(const ParameterGroup<N>& group) const {
        if (Cached(group, AnimatorControllerParameterType::Bool)) [[likely]] {
            const Value* values = values_.data();
            std::uint32_t bits = 0;
            Unrolled<N>([&](std::size_t i) {
                bits |= static_cast<std::uint32_t>(At(values, group.offset_[i]).b) << i;
            });
            return bits;
        }
        return LookUpBools(group);
    }
    template <std::size_t N>
    [[gnu::always_inline]] void SetBools(const ParameterGroup<N>& group, std::uint32_t bits,
                                         std::uint32_t mask) {
        if (Cached(group, AnimatorControllerParameterType::Bool)) [[likely]] {
            Value* values = values_.data();
            Unrolled<N>([&](std::size_t i) {
                // The bit as the bool's byte, so that it is stored once rather than stored and masked.
                if (((mask >> i) & 1u) != 0)
                    reinterpret_cast<unsigned char&>(At(values, group.offset_[i]).b) =
                        static_cast<unsigned char>((bits >> i) & 1u);
            });
            return;
        }
        LookUpAndSetBools(group, bits, mask);
    }

    float GetFloat(std::string_view name) const;
    float GetFloat(std::int32_t id) const;
    float GetFloat(const ParameterId& p) const {
        if (Cached(p, AnimatorControllerParameterType::Float)) [[likely]]
            return values_[static_cast<std::size_t>(p.index_)].f;
        const std::int32_t slot = Resolve(p, AnimatorControllerParameterType::Float);
        return slot < 0 ? 0.0f : values_[static_cast<std::size_t>(slot)].f;
    }
    void SetFloat(const ParameterId& p, float value) {
        const std::int32_t slot = Cached(p, AnimatorControllerParameterType::Float)
                                      ? p.index_
                                      : Resolve(p, AnimatorControllerParameterType::Float);
        if (slot >= 0) values_[static_cast<std::size_t>(slot)].f = value;
    }
    bool GetBool(const ParameterId& p) const {
        if (Cached(p, AnimatorControllerParameterType::Bool)) [[likely]]
            return values_[static_cast<std::size_t>(p.index_)].b;
        const std::int32_t slot = Resolve(p, AnimatorControllerParameterType::Bool);
        return slot >= 0 && values_[static_cast<std::size_t>(slot)].b;
    }
    // Several at once, as those one by one in order: bit i of the result is ids[i]'s value (at most 32).
    std::uint32_t GetBools(std::span<const ParameterId> ids) const;
    // Sets ids[i] to bit i of `bits` for each bit i of `mask`, in order.
    void SetBools(std::span<const ParameterId> ids, std::uint32_t bits, std::uint32_t mask);
    void SetBool(const ParameterId& p, bool value) {
        const std::int32_t slot = Cached(p, AnimatorControllerParameterType::Bool)
                                      ? p.index_
                                      : Resolve(p, AnimatorControllerParameterType::Bool);
        if (slot >= 0) values_[static_cast<std::size_t>(slot)].b = value;
    }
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

    // Whether a parameter of that name is declared (of any type), without a warning.
    bool HasParameter(std::int32_t id) const;

private:
    struct LayerState {
        std::string name;
        float weight = 1;
        bool iKPass = false;
        const AnimatorControllerLayer* layer = nullptr;
        std::int32_t current = -1;
        float normalizedTime = 0;
        bool entered = false;
        // Per state of the layer: the indices of its scripts in behaviours_.
        std::vector<std::vector<std::size_t>> scripts;
    };
    struct Goal {
        Vector3 position{};
        Quaternion rotation = Quaternion::identity;
        float positionWeight = 0;
        float rotationWeight = 0;
    };
    struct Hint {
        Vector3 position{};
        float positionWeight = 0;
    };
    template <class E>
    static std::size_t Index(E e) {
        return static_cast<std::size_t>(e) & 3u;
    }

    template <class F>
    void RunScripts(std::size_t layer, std::int32_t state, F&& call);
    float StateLength(const LayerState& layer) const;
    // The parameter's index, or -1, without a warning.
    std::int32_t QuietIndex(std::int32_t id) const;
    void Enter(std::size_t layer, std::int32_t state);
    void Exit(std::size_t layer);
    bool Holds(const AnimatorStateTransition& transition, const LayerState& layer) const;
    void Consume(const AnimatorStateTransition& transition);
    void StepLayer(std::size_t layer, float deltaTime);
    void FireEvents(const AnimationClip& clip, float from, float to);

    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::vector<LayerState> layers_;
    std::array<Goal, 4> goals_{};
    std::array<Hint, 4> hints_{};
    // Looked up again only when the object's components change (the versions they were found at).
    std::vector<IAnimationEventReceiver*> event_receivers_;
    std::vector<IAnimatorIKReceiver*> ik_receivers_;
    std::uint64_t event_receivers_at_ = kNotLookedUp;
    std::uint64_t ik_receivers_at_ = kNotLookedUp;
    static constexpr std::uint64_t kNotLookedUp = ~std::uint64_t{0};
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
    std::int32_t Find(std::int32_t id, AnimatorControllerParameterType type, bool trigger_or_bool = false,
                      bool warn = true) const;
    void Reindex();
    bool Cached(const ParameterId& p, AnimatorControllerParameterType type) const {
        return p.layout_ == layout_ && p.type_ == type;
    }
    // The value `offset` bytes into the values.
    static const Value& At(const Value* values, std::uint32_t offset) {
        return *reinterpret_cast<const Value*>(reinterpret_cast<const char*>(values) + offset);
    }
    static Value& At(Value* values, std::uint32_t offset) {
        return *reinterpret_cast<Value*>(reinterpret_cast<char*>(values) + offset);
    }
    // f(0) .. f(N - 1) written out: a group's few accesses without a loop around them.
    template <std::size_t N, class F>
    static void Unrolled(F&& f) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (f(I), ...);
        }
        (std::make_index_sequence<N>{});
    }
    template <std::size_t N>
    bool Cached(const ParameterGroup<N>& group, AnimatorControllerParameterType type) const {
        return group.layout_ == layout_ && group.type_ == type;
    }
    // Remembers where the group's parameters are once all of them are there; silent, as the uses
    // through the handles warned already.
    template <std::size_t N>
    void Remember(const ParameterGroup<N>& group, AnimatorControllerParameterType type) const {
        std::array<std::int32_t, N> index;
        for (std::size_t i = 0; i < N; ++i) {
            index[i] = Find(group.ids_[i].id_, type, type == AnimatorControllerParameterType::Bool, false);
            if (index[i] < 0) return;
        }
        for (std::size_t i = 0; i < N; ++i)
            group.offset_[i] = static_cast<std::uint32_t>(static_cast<std::size_t>(index[i]) * sizeof(Value));
        group.type_ = type;
        group.layout_ = layout_;
    }
    template <std::size_t N>
    [[gnu::noinline]] void LookUpFloats(const ParameterGroup<N>& group, std::span<float, N> out) const {
        for (std::size_t i = 0; i < N; ++i) out[i] = GetFloat(group.ids_[i]);
        Remember(group, AnimatorControllerParameterType::Float);
    }
    template <std::size_t N>
    [[gnu::noinline]] std::uint32_t LookUpBools(const ParameterGroup<N>& group) const {
        const std::uint32_t bits = GetBools(std::span<const ParameterId>(group.ids_));
        Remember(group, AnimatorControllerParameterType::Bool);
        return bits;
    }
    template <std::size_t N>
    [[gnu::noinline]] void LookUpAndSetBools(const ParameterGroup<N>& group, std::uint32_t bits,
                                             std::uint32_t mask) {
        SetBools(std::span<const ParameterId>(group.ids_), bits, mask);
        Remember(group, AnimatorControllerParameterType::Bool);
    }
    // Find for a handle, remembering a parameter that is there.
    std::int32_t Resolve(const ParameterId& p, AnimatorControllerParameterType type) const;

    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<Value> values_;
    // Open addressing by id, a power of two long and at most half full: lookups by id allocate
    // nothing and take a probe or two, since units touch dozens of parameters every frame.
    std::vector<Slot> index_;
    std::uint32_t shift_ = 32;
    // Changes with every change of the parameters (and for a copy): handles found before look again.
    std::uint64_t layout_ = NewLayout();
    static std::uint64_t NewLayout();
};

}  // namespace fox::engine
