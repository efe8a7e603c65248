/*
 * Keeps an animator's parameters and plays its controller's layers without drawing anything.
 * Parameters lie in two parallel arrays found through a small hash table of name ids, and a layout
 * number tells handles resolved earlier whether the place they remember still counts. Each step
 * goes layer by layer: time advances, clip events fire, curves write the float parameters, and
 * then transitions read those parameters. A taken transition runs the exit and enter scripts,
 * otherwise the current state's update scripts run. IK receivers are called after all layers have
 * stepped. State scripts sit in one shared list that the layers refer to by index, so that list's
 * order has to be kept.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <span>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "runtime/Hashes.h"

namespace fox::engine {

namespace {

// Spreads ids over the table by a wrapping 32-bit multiplication. The factor is odd, so different
// ids keep different products, and callers take the high bits by shifting right, where the low
// bits of the id have had their effect.
std::uint32_t Mix(std::int32_t id) {
    return static_cast<std::uint32_t>(id) * 0x9e3779b1u;
}

const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "Float";
        case AnimatorControllerParameterType::Int: return "Int";
        case AnimatorControllerParameterType::Bool: return "Bool";
        case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    // Reached only by a value outside the enum, so a warning can still be put together.
    return "?";
}

}  // namespace

// The index can be copied as it is because the parameters keep their order, but the layout number
// is new: a handle resolved on the original has to look itself up again here. The receiver caches
// are left out of the list and start as not looked up, since the copy must find receivers on its
// own object.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      cullingMode(other.cullingMode),
      updateMode(other.updateMode),
      controller_(other.controller_),
      layers_(other.layers_),
      goals_(other.goals_),
      hints_(other.hints_),
      fire_events_(other.fire_events_),
      parameters_(other.parameters_),
      values_(other.values_),
      index_(other.index_),
      shift_(other.shift_),
      layout_(NewLayout()) {
    behaviours_.reserve(other.behaviours_.size());
    // The copy enters its states afresh at its first step.
    for (auto& layer : layers_) layer.entered = false;
    // In the same order, so the layers' script indices stay right.
    for (const auto& behaviour : other.behaviours_) {
        // A script that cannot be cloned is shared with the original; pushing something for each
        // entry is what keeps the indices aligned.
        auto copy = behaviour->Clone();
        if (!copy) copy = behaviour;
        behaviours_.push_back(std::move(copy));
    }
}

// The id is the CRC-32 of the name's bytes, reinterpreted as signed, so it can be negative and
// differs between upper and lower case.
std::int32_t Animator::StringToHash(std::string_view name) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    return static_cast<std::int32_t>(rt::Crc32(std::span<const std::uint8_t>(bytes, name.size())));
}

void Animator::AddParameter(std::string_view name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::string(name);
    p.type = type;
    AddParameter(p);
}

// Parameters are told apart by hash alone. Declaring one again keeps its index but replaces its
// type and defaults and resets its current value, and either way the reindexing makes all handles
// look up again.
void Animator::AddParameter(const AnimatorControllerParameter& parameter) {
    AnimatorControllerParameter p = parameter;
    p.nameHash = StringToHash(p.name);
    // All three defaults are stored whatever the type; the type decides later which field is read.
    Value v{p.defaultFloat, p.defaultInt, p.defaultBool};
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].nameHash == p.nameHash) {
            parameters_[i] = std::move(p);
            values_[i] = v;
            Reindex();
            return;
        }
    }
    parameters_.push_back(std::move(p));
    values_.push_back(v);
    Reindex();
}

// The counter is shared by all animators, so a handle resolved on one cannot match another by
// chance. It starts at 1 because 0 marks a handle that has not been found. Relaxed order is
// enough, as only uniqueness matters.
std::uint64_t Animator::NewLayout() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Stores the type that was asked for, not the declared one: a trigger read as a bool is remembered
// as Bool, which is what the cache check compares. A failed lookup leaves the handle as it was, so
// the next use searches and warns again.
std::int32_t Animator::Resolve(const ParameterId& p, AnimatorControllerParameterType type) const {
    const bool boolish = type == AnimatorControllerParameterType::Bool;
    const std::int32_t slot = Find(p.id_, type, boolish);
    if (slot >= 0) {
        p.index_ = slot;
        p.type_ = type;
        p.layout_ = layout_;
    }
    return slot;
}

// Packs the values into bits, so true, false, true gives 1 + 4 = 5. Handles of the current layout
// read the table directly; the others go through GetBool, which resolves them for the next time.
std::uint32_t Animator::GetBools(std::span<const ParameterId> ids) const {
    // The table and its layout in locals: a flag's store cannot change them, so they are read once.
    const Value* values = values_.data();
    const std::uint64_t layout = layout_;
    std::uint32_t bits = 0;
    // Ids past the 32nd are ignored, since the result has no bit for them and a shift that wide
    // would be undefined.
    const std::size_t count = std::min<std::size_t>(ids.size(), 32);
    for (std::size_t i = 0; i < count; ++i) {
        const ParameterId& p = ids[i];
        const bool value = p.layout_ == layout && p.type_ == AnimatorControllerParameterType::Bool
                               ? values[static_cast<std::size_t>(p.index_)].b
                               : GetBool(p);
        bits |= static_cast<std::uint32_t>(value) << i;
    }
    return bits;
}

// Ids outside the mask are skipped before any lookup, so they cause no warning either. With mask
// 101 and bits 001 in binary, ids[0] becomes true, ids[2] becomes false and ids[1] keeps its
// value.
void Animator::SetBools(std::span<const ParameterId> ids, std::uint32_t bits, std::uint32_t mask) {
    Value* values = values_.data();
    const std::uint64_t layout = layout_;
    const std::size_t count = std::min<std::size_t>(ids.size(), 32);
    for (std::size_t i = 0; i < count; ++i) {
        if (((mask >> i) & 1u) == 0) continue;
        const ParameterId& p = ids[i];
        const bool value = ((bits >> i) & 1u) != 0;
        if (p.layout_ == layout && p.type_ == AnimatorControllerParameterType::Bool) [[likely]]
            values[static_cast<std::size_t>(p.index_)].b = value;
        else
            SetBool(p, value);
    }
}

// Rebuilds the table from scratch after each declaration. The size and the shift move together so
// that the shifted hash is always below the size: 8 slots go with a shift of 29, and five
// parameters need 10 places, which gives 16 slots and a shift of 28, hence positions 0 to 15.
void Animator::Reindex() {
    layout_ = NewLayout();
    std::size_t size = 8;
    std::uint32_t shift = 29;
    while (size < parameters_.size() * 2) {
        size *= 2;
        --shift;
    }
    index_.assign(size, Slot{});
    shift_ = shift;
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        // On a collision the next free slot is taken, wrapping at the end. The table is at most
        // half full, so a free slot exists and this search ends, as do the lookups.
        std::size_t at = Mix(parameters_[i].nameHash) >> shift_;
        while (index_[at].index >= 0) at = (at + 1) & mask;
        index_[at] = Slot{parameters_[i].nameHash, static_cast<std::int32_t>(i), parameters_[i].type};
    }
}

// Ids are unique in the table, so the first match settles the result: a wrong type ends the search
// instead of probing on. The callers depend on -1 for both failures and must not index with it.
std::int32_t Animator::Find(std::int32_t id, AnimatorControllerParameterType type, bool trigger_or_bool,
                            bool warn) const {
    // Before the first declaration the table is empty and the shift is 32, which would be
    // undefined on a 32-bit value, so this check has to come before the hash is shifted.
    if (!index_.empty()) {
        const std::size_t mask = index_.size() - 1;
        for (std::size_t at = Mix(id) >> shift_; index_[at].index >= 0; at = (at + 1) & mask) {
            const Slot& slot = index_[at];
            if (slot.id != id) continue;
            const bool boolish = slot.type == AnimatorControllerParameterType::Bool ||
                                 slot.type == AnimatorControllerParameterType::Trigger;
            // With trigger_or_bool set, bools and triggers stand in for each other, as both keep
            // their value in the same field.
            if (slot.type == type || (trigger_or_bool && boolish)) return slot.index;
            if (!warn) return -1;
            const AnimatorControllerParameter& p = parameters_[static_cast<std::size_t>(slot.index)];
            Debug::LogWarning(
                "Parameter '" + p.name + "' is a " + TypeName(p.type) + ", not a " + TypeName(type) + ".",
                this);
            return -1;
        }
    }
    if (warn) Debug::LogWarning("Parameter 'Hash " + std::to_string(id) + "' does not exist.", this);
    return -1;
}

// The name is hashed on each call; code that runs often does better with the id or a handle.
float Animator::GetFloat(std::string_view name) const {
    return GetFloat(StringToHash(name));
}
float Animator::GetFloat(std::int32_t id) const {
    const std::int32_t slot = Find(id, AnimatorControllerParameterType::Float);
    return slot < 0 ? 0.0f : values_[static_cast<std::size_t>(slot)].f;
}
void Animator::SetFloat(std::string_view name, float value) {
    SetFloat(StringToHash(name), value);
}
// A write to a missing or differently typed parameter warns and is dropped; it does not declare
// the parameter.
void Animator::SetFloat(std::int32_t id, float value) {
    const std::int32_t slot = Find(id, AnimatorControllerParameterType::Float);
    if (slot >= 0) values_[static_cast<std::size_t>(slot)].f = value;
}

std::int32_t Animator::GetInteger(std::string_view name) const {
    return GetInteger(StringToHash(name));
}
// Types are matched strictly here: a float parameter is not converted but reads as 0 after a
// warning.
std::int32_t Animator::GetInteger(std::int32_t id) const {
    const std::int32_t slot = Find(id, AnimatorControllerParameterType::Int);
    return slot < 0 ? 0 : values_[static_cast<std::size_t>(slot)].i;
}
void Animator::SetInteger(std::string_view name, std::int32_t value) {
    SetInteger(StringToHash(name), value);
}
void Animator::SetInteger(std::int32_t id, std::int32_t value) {
    const std::int32_t slot = Find(id, AnimatorControllerParameterType::Int);
    if (slot >= 0) values_[static_cast<std::size_t>(slot)].i = value;
}

bool Animator::GetBool(std::string_view name) const {
    return GetBool(StringToHash(name));
}
// Also reads a trigger, without consuming it.
bool Animator::GetBool(std::int32_t id) const {
    const std::int32_t slot = Find(id, AnimatorControllerParameterType::Bool, true);
    return slot >= 0 && values_[static_cast<std::size_t>(slot)].b;
}
void Animator::SetBool(std::string_view name, bool value) {
    SetBool(StringToHash(name), value);
}
void Animator::SetBool(std::int32_t id, bool value) {
    const std::int32_t slot = Find(id, AnimatorControllerParameterType::Bool, true);
    if (slot >= 0) values_[static_cast<std::size_t>(slot)].b = value;
}

void Animator::SetTrigger(std::string_view name) {
    SetTrigger(StringToHash(name));
}
// Works on a bool parameter too, but a bool set this way stays true until it is written again,
// because taking a transition clears declared triggers only.
void Animator::SetTrigger(std::int32_t id) {
    const std::int32_t slot = Find(id, AnimatorControllerParameterType::Trigger, true);
    if (slot >= 0) values_[static_cast<std::size_t>(slot)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    ResetTrigger(StringToHash(name));
}
void Animator::ResetTrigger(std::int32_t id) {
    const std::int32_t slot = Find(id, AnimatorControllerParameterType::Trigger, true);
    if (slot >= 0) values_[static_cast<std::size_t>(slot)].b = false;
}
bool Animator::IsTriggerSet(std::int32_t id) const {
    const std::int32_t slot = Find(id, AnimatorControllerParameterType::Trigger, true);
    return slot >= 0 && values_[static_cast<std::size_t>(slot)].b;
}

// The same probe as Find, but with no type check and no warning: clip curves and transition
// conditions may name parameters that are not declared, and would otherwise warn at each step.
std::int32_t Animator::QuietIndex(std::int32_t id) const {
    if (index_.empty()) return -1;
    const std::size_t mask = index_.size() - 1;
    for (std::size_t at = Mix(id) >> shift_; index_[at].index >= 0; at = (at + 1) & mask)
        if (index_[at].id == id) return index_[at].index;
    return -1;
}

bool Animator::HasParameter(std::int32_t id) const {
    return QuietIndex(id) >= 0;
}

// The old graph is noted before the controller is replaced, so the two can be compared. A null
// controller, or one without a graph, removes the layers but leaves the declared parameters in
// place.
void Animator::set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    const AnimatorController* before = controller_ ? controller_->Controller() : nullptr;
    controller_ = std::move(controller);
    const AnimatorController* graph = controller_ ? controller_->Controller() : nullptr;
    // Over the same graph only the controller changes: the layers' pointers into the graph still
    // hold, and the next clip lookup goes through the new controller.
    if (graph && graph == before) return;
    // Running states get their exit call while their script lists still exist; clearing first
    // would lose it. Layers that have not been entered yet get none.
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].entered) Exit(i);
    layers_.clear();
    if (!graph) return;
    // A parameter already declared under the same name is reset to the new default; those with
    // other names stay.
    for (const auto& p : graph->parameters) AddParameter(p);
    for (const auto& layer : graph->layers) {
        LayerState state;
        state.name = layer.name;
        state.weight = layer.defaultWeight;
        state.iKPass = layer.iKPass;
        state.layer = &layer;
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            if (!layer.defaultState.empty() && layer.states[s].name == layer.defaultState)
                state.current = static_cast<std::int32_t>(s);
            // One list is pushed per state, even an empty one, so that a state's index also finds
            // its scripts.
            std::vector<std::size_t> scripts;
            for (const auto& prototype : layer.states[s].behaviours) {
                if (!prototype) continue;
                auto script = prototype->Clone();
                if (!script) script = prototype;
                // The index is taken before the push, so scripts already in the list, such as
                // those added by AddBehaviour, keep their places.
                scripts.push_back(behaviours_.size());
                behaviours_.push_back(std::move(script));
            }
            state.scripts.push_back(std::move(scripts));
        }
        // Without a default state, or with one whose name is not found, the first state is used. A
        // layer without states stays at -1 and is skipped when stepping.
        if (state.current < 0 && !layer.states.empty()) state.current = 0;
        layers_.push_back(std::move(state));
    }
}

std::string Animator::GetLayerName(std::int32_t layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[static_cast<std::size_t>(layer)].name : std::string();
}

std::int32_t Animator::GetLayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<std::int32_t>(i);
    return -1;
}

float Animator::GetLayerWeight(std::int32_t layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

// The weight is only kept and reported: stepping does not read it, so a layer at 0 still advances,
// fires events and runs scripts. An index out of range is ignored without a warning.
void Animator::SetLayerWeight(std::int32_t layer, float weight) {
    if (layer >= 0 && layer < layerCount()) layers_[static_cast<std::size_t>(layer)].weight = weight;
}

// The clip is resolved through the controller, so a replaced clip's length is the one that counts.
// A state without a clip lasts 1 second, the same length that stepping uses.
float Animator::StateLength(const LayerState& layer) const {
    if (!layer.layer || layer.current < 0) return 0;
    const AnimatorState& state = layer.layer->states[static_cast<std::size_t>(layer.current)];
    const AnimationClipPtr clip = state.motion ? controller_->Resolve(state.motion) : nullptr;
    return clip ? clip->length : 1.0f;
}

// A bad index or a layer without a state gives a default info, without a warning. The normalized
// time is not wrapped: 2.25 means a quarter into the third round.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(std::int32_t layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount()) return info;
    const LayerState& l = layers_[static_cast<std::size_t>(layer)];
    if (!l.layer || l.current < 0) return info;
    const AnimatorState& state = l.layer->states[static_cast<std::size_t>(l.current)];
    info.name = state.name;
    info.shortNameHash = StringToHash(state.name);
    info.normalizedTime = l.normalizedTime;
    info.length = StateLength(l);
    info.speed = state.speed;
    const AnimationClipPtr clip = state.motion ? controller_->Resolve(state.motion) : nullptr;
    info.loop = clip && clip->isLooping;
    return info;
}

// By index, so that a script that jumps the layer or changes the controller ends the pass safely; the
// script is held for its call.
template <class F>
void Animator::RunScripts(std::size_t layer, std::int32_t state, F&& call) {
    // Bounds and lists are read anew on each turn, because a call may have replaced the layers or
    // grown the script list; no reference from before the call is used after it. A jump made by a
    // script runs nested, and the loop then goes on with the state it was given.
    for (std::size_t k = 0;; ++k) {
        if (layer >= layers_.size() || state < 0) return;
        const auto& lists = layers_[layer].scripts;
        if (static_cast<std::size_t>(state) >= lists.size()) return;
        const auto& scripts = lists[static_cast<std::size_t>(state)];
        if (k >= scripts.size() || scripts[k] >= behaviours_.size()) return;
        const std::shared_ptr<StateMachineBehaviour> script = behaviours_[scripts[k]];
        // Bound again before each call, as a script that could not be cloned may serve several
        // animators or layers.
        script->BindAnimator(this, static_cast<std::int32_t>(layer));
        call(*script);
    }
}

// The state is set before the scripts run, so a script that asks for the current state sees the
// new one, and one that jumps away exits this state properly.
void Animator::Enter(std::size_t layer, std::int32_t state) {
    LayerState& l = layers_[layer];
    l.current = state;
    l.entered = true;
    RunScripts(layer, state, [](StateMachineBehaviour& script) { script.OnStateEnter(); });
}

// The flag is cleared first, so that a jump made from within an exit script does not exit the same
// state a second time.
void Animator::Exit(std::size_t layer) {
    LayerState& l = layers_[layer];
    l.entered = false;
    if (l.current < 0) return;
    RunScripts(layer, l.current, [](StateMachineBehaviour& script) { script.OnStateExit(); });
}

void Animator::Play(std::string_view stateName, std::int32_t layer, float normalizedTime) {
    if (layer < 0 || layer >= layerCount() || !layers_[static_cast<std::size_t>(layer)].layer) {
        Debug::LogWarning("Animator.Play: layer " + std::to_string(layer) + " does not exist.", this);
        return;
    }
    const auto at = static_cast<std::size_t>(layer);
    const auto& states = layers_[at].layer->states;
    for (std::size_t s = 0; s < states.size(); ++s) {
        if (states[s].name != stateName) continue;
        // Playing the state that is already current restarts it with an exit and an enter. A layer
        // that has not been stepped since it got its controller has no entered state to exit.
        if (layers_[at].entered) Exit(at);
        // Set before entering, so the enter scripts already see the new time.
        layers_[at].normalizedTime = normalizedTime;
        Enter(at, static_cast<std::int32_t>(s));
        return;
    }
    Debug::LogWarning("Animator.Play: State could not be found: " + std::string(stateName), this);
}

// All conditions must hold, and a transition with neither conditions nor exit time holds at once.
// The exit time is a share of the length: 0.9 on a 2 second clip is reached at 1.8 seconds. As the
// time is not wrapped, it stays reached in later rounds of a loop.
bool Animator::Holds(const AnimatorStateTransition& transition, const LayerState& layer) const {
    if (transition.hasExitTime && layer.normalizedTime < transition.exitTime) return false;
    for (const AnimatorCondition& c : transition.conditions) {
        const std::int32_t slot = QuietIndex(StringToHash(c.parameter));
        // An undeclared parameter fails the whole transition, even under IfNot; it does not count
        // as false.
        if (slot < 0) return false;
        const AnimatorControllerParameter& p = parameters_[static_cast<std::size_t>(slot)];
        const Value& v = values_[static_cast<std::size_t>(slot)];
        // Integers are compared as floats, which are exact only up to 16777216: 16777217 would
        // compare as equal to it. Bools and triggers count as 1 or 0.
        const float number = p.type == AnimatorControllerParameterType::Float ? v.f
                             : p.type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i)
                                                                              : (v.b ? 1.0f : 0.0f);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = v.b; break;
            case AnimatorConditionMode::IfNot: holds = !v.b; break;
            case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
            case AnimatorConditionMode::Less: holds = number < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = number != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears the triggers of a taken transition. Triggers named only by transitions that were not
// taken stay set for a later step.
void Animator::Consume(const AnimatorStateTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions) {
        const std::int32_t slot = QuietIndex(StringToHash(c.parameter));
        const auto at = static_cast<std::size_t>(slot);
        if (slot >= 0 && parameters_[at].type == AnimatorControllerParameterType::Trigger)
            values_[at].b = false;
    }
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    if (!fire_events_ || clip.events.empty() || !gameObject()) return;
    std::vector<IAnimationEventReceiver*>& receivers = event_receivers_;
    // The receiver list is kept between steps and filled again only when the object's component
    // version has moved; the version is stored along with it.
    if (event_receivers_at_ != gameObject()->componentsVersion()) {
        gameObject()->GetComponents(receivers);
        event_receivers_at_ = gameObject()->componentsVersion();
    }
    if (receivers.empty()) return;
    // Seconds of the clip from (exclusive) to (inclusive); a looping clip goes round as often as it did.
    for (const AnimationEvent& e : clip.events) {
        // Keeps the divisions below from dividing by zero for a clip without length.
        const float length = clip.length > 0 ? clip.length : 1.0f;
        std::int64_t times = 0;
        if (clip.isLooping) {
            // Counts how often the event's time was passed by comparing whole rounds at both ends.
            // With length 1, an event at 0.25 and a step from 0.5 to 2.5 this is floor(2.25) -
            // floor(0.25) = 2. Playing backwards gives zero or less, so nothing fires.
            times = static_cast<std::int64_t>(std::floor((to - e.time) / length)) -
                    static_cast<std::int64_t>(std::floor((from - e.time) / length));
        } else {
            // The start is exclusive, so an event at exactly 0 needs its own case to fire on the
            // first step. The caller caps the end at the length but not the start, so once the
            // clip is over nothing fires again.
            times = (e.time > from && e.time <= to) || (from == 0 && e.time == 0 && to > 0) ? 1 : 0;
        }
        for (std::int64_t n = 0; n < times; ++n)
            for (IAnimationEventReceiver* r : receivers) r->OnAnimationEvent(e);
    }
}

void Animator::StepLayer(std::size_t layer, float deltaTime) {
    LayerState& l = layers_[layer];
    if (!l.layer || l.current < 0) return;
    // The first step after a controller is given or the animator is copied enters the state here,
    // so its enter scripts run before time advances. They may jump, which is why the state is read
    // only afterwards.
    if (!l.entered) Enter(layer, l.current);
    const AnimatorState& state = l.layer->states[static_cast<std::size_t>(l.current)];
    const AnimationClipPtr clip = state.motion ? controller_->Resolve(state.motion) : nullptr;
    const float length = clip ? clip->length : 1.0f;
    const float before = l.normalizedTime;
    // At speed 1, half a second of a 2 second clip adds 0.25. A clip of no length counts as
    // finished at once, at 1 or later, so exit times up to 1 are met.
    l.normalizedTime = length > 0 ? before + deltaTime * state.speed / length : std::max(before, 1.0f);
    if (clip) {
        const bool loops = clip->isLooping;
        const float from = before * length;
        const float to = l.normalizedTime * length;
        FireEvents(*clip, from, loops ? to : std::min(to, length));
        // Curves are sampled within the clip: 2.5 seconds into a looping 2 second clip reads at
        // 0.5, while a clip that does not loop holds its end.
        const float at = loops && length > 0 ? std::fmod(to, length) : std::min(to, length);
        // Written before the transitions are checked, so conditions see this step's curve values.
        // A curve whose name is undeclared or belongs to a non-float parameter is passed over
        // silently.
        for (const auto& [name, curve] : clip->curves) {
            const std::int32_t slot = QuietIndex(StringToHash(name));
            const auto i = static_cast<std::size_t>(slot);
            if (slot >= 0 && parameters_[i].type == AnimatorControllerParameterType::Float)
                values_[i].f = curve.Evaluate(at);
        }
    }
    // Any-state transitions first, then the state's own, in the controller's order.
    const AnimatorStateTransition* taken = nullptr;
    for (int pass = 0; pass < 2 && !taken; ++pass) {
        for (const auto& t : l.layer->transitions) {
            const bool any = t.from.empty();
            if ((pass == 0) != any) continue;
            // An any-state transition into the current state is skipped; otherwise it would enter
            // the state anew at each step for as long as its conditions hold.
            if (any ? t.to == state.name : t.from != state.name) continue;
            if (Holds(t, l)) {
                taken = &t;
                break;
            }
        }
    }
    if (taken) {
        for (std::size_t s = 0; s < l.layer->states.size(); ++s) {
            if (l.layer->states[s].name != taken->to) continue;
            // Triggers are consumed before the scripts run, so one that an exit or enter script
            // sets survives for the next step.
            Consume(*taken);
            Exit(layer);
            l.normalizedTime = 0;
            Enter(layer, static_cast<std::int32_t>(s));
            // At most one transition is taken per step. The new state starts at 0 without the rest
            // of the step's time, and its update scripts first run in the next step. If no state
            // has the target's name, nothing is consumed and the current state carries on.
            return;
        }
    }
    // Taken once, so all update scripts of this step get the same snapshot even if one of them
    // changes the layer.
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(static_cast<std::int32_t>(layer));
    RunScripts(layer, l.current, [&info](StateMachineBehaviour& script) { script.OnStateUpdate(info); });
}

void Animator::Update(float deltaTime) {
    if (!controller_ || layers_.empty()) return;
    // The count is read again on each turn, as a script or receiver may change the controller
    // during the step.
    for (std::size_t i = 0; i < layers_.size(); ++i) StepLayer(i, deltaTime);
    bool anyIK = false;
    for (const auto& l : layers_) anyIK = anyIK || l.iKPass;
    if (!anyIK || !gameObject()) return;
    std::vector<IAnimatorIKReceiver*>& receivers = ik_receivers_;
    if (ik_receivers_at_ != gameObject()->componentsVersion()) {
        gameObject()->GetComponents(receivers);
        ik_receivers_at_ = gameObject()->componentsVersion();
    }
    // Receivers are called for one IK layer after another, so goals set for a later layer
    // overwrite those of an earlier one: the goals belong to the animator, not to the layer.
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].iKPass)
            for (IAnimatorIKReceiver* r : receivers) r->OnAnimatorIK(static_cast<int>(i));
}

// The mode is tested here and in FixedUpdate so that only one of the two messages steps the
// animator; stepping in both would advance time twice.
void Animator::Update() {
    if (updateMode == AnimatorUpdateMode::Normal)
        Update(Time::deltaTime());
    else if (updateMode == AnimatorUpdateMode::UnscaledTime)
        Update(Time::unscaledDeltaTime());
}

void Animator::FixedUpdate() {
    if (updateMode == AnimatorUpdateMode::AnimatePhysics) Update(Time::fixedDeltaTime());
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Animator)
