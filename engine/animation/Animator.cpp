#include "engine/animation/Animator.h"

#include <span>
#include <utility>

#include "engine/log/Debug.h"
#include "runtime/Hashes.h"

namespace fox::engine {

namespace {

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
    return "?";
}

}  // namespace

Animator::Animator(const Animator& other)
    : Behaviour(other),
      cullingMode(other.cullingMode),
      fire_events_(other.fire_events_),
      parameters_(other.parameters_),
      values_(other.values_),
      index_(other.index_),
      shift_(other.shift_) {
    behaviours_.reserve(other.behaviours_.size());
    for (const auto& behaviour : other.behaviours_) {
        auto copy = std::dynamic_pointer_cast<StateMachineBehaviour>(behaviour->GetType().CreateInstance());
        behaviours_.push_back(copy ? std::move(copy) : behaviour);
    }
}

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

void Animator::AddParameter(const AnimatorControllerParameter& parameter) {
    AnimatorControllerParameter p = parameter;
    p.nameHash = StringToHash(p.name);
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

void Animator::Reindex() {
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
        std::size_t at = Mix(parameters_[i].nameHash) >> shift_;
        while (index_[at].index >= 0) at = (at + 1) & mask;
        index_[at] = Slot{parameters_[i].nameHash, static_cast<std::int32_t>(i), parameters_[i].type};
    }
}

std::int32_t Animator::Find(std::int32_t id, AnimatorControllerParameterType type,
                            bool trigger_or_bool) const {
    if (!index_.empty()) {
        const std::size_t mask = index_.size() - 1;
        for (std::size_t at = Mix(id) >> shift_; index_[at].index >= 0; at = (at + 1) & mask) {
            const Slot& slot = index_[at];
            if (slot.id != id) continue;
            const bool boolish = slot.type == AnimatorControllerParameterType::Bool ||
                                 slot.type == AnimatorControllerParameterType::Trigger;
            if (slot.type == type || (trigger_or_bool && boolish)) return slot.index;
            const AnimatorControllerParameter& p = parameters_[static_cast<std::size_t>(slot.index)];
            Debug::LogWarning(
                "Parameter '" + p.name + "' is a " + TypeName(p.type) + ", not a " + TypeName(type) + ".",
                this);
            return -1;
        }
    }
    Debug::LogWarning("Parameter 'Hash " + std::to_string(id) + "' does not exist.", this);
    return -1;
}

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
void Animator::SetFloat(std::int32_t id, float value) {
    const std::int32_t slot = Find(id, AnimatorControllerParameterType::Float);
    if (slot >= 0) values_[static_cast<std::size_t>(slot)].f = value;
}

std::int32_t Animator::GetInteger(std::string_view name) const {
    return GetInteger(StringToHash(name));
}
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

}  // namespace fox::engine

FOX_TYPE(fox::engine::Animator)
