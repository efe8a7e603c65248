/*
 * Copies one animator's parameters to a list of target animators on every Update, choosing the
 * getter and setter by parameter type. The setters write to each live target and can also be
 * called directly, but a synchronised value set that way is overwritten at the next Update while
 * there is a source.
 */
#include "battle/movement/animator/AnimatorSynchroniser.h"

#include "engine/scene/ObjectRemap.h"

namespace fox::battle::movement {

void AnimatorSynchroniser::Update() {
    engine::Animator* source = SourceAnimator.get();
    if (!source) return;
    using Type = engine::AnimatorControllerParameterType;
    for (const engine::AnimatorControllerParameter& p : source->parameters()) {
        switch (p.type) {
            case Type::Float: {
                bool skip = false;
                // The test is for a substring, so a float called "LeftArmWeight" is left out just
                // as "Weight" is. It applies to floats alone: an integer or bool with such a name
                // is still copied.
                for (std::string_view part : _NonSyncParameters)
                    skip = skip || p.name.find(part) != std::string::npos;
                if (!skip) SetFloat(p.name, source->GetFloat(p.nameHash));
                break;
            }
            case Type::Int: SetInteger(p.name, source->GetInteger(p.nameHash)); break;
            case Type::Bool: SetBool(p.name, source->GetBool(p.nameHash)); break;
            case Type::Trigger:
                // Only a set trigger is passed on. An unset one is not cleared on the targets, so
                // a trigger they have already received stays theirs to consume.
                if (source->IsTriggerSet(p.nameHash)) SetTrigger(p.name);
                break;
        }
    }
}

void AnimatorSynchroniser::SetBool(std::string_view name, bool value) {
    for (auto& target : TargetAnimators)
        if (target) target->SetBool(name, value);
}
void AnimatorSynchroniser::SetFloat(std::string_view name, float value) {
    for (auto& target : TargetAnimators)
        if (target) target->SetFloat(name, value);
}
void AnimatorSynchroniser::SetInteger(std::string_view name, int value) {
    for (auto& target : TargetAnimators)
        if (target) target->SetInteger(name, value);
}
void AnimatorSynchroniser::SetTrigger(std::string_view name) {
    for (auto& target : TargetAnimators)
        if (target) target->SetTrigger(name);
}
bool AnimatorSynchroniser::GetBool(std::string_view name) const {
    // Only the first entry is asked. If it is empty the answer is the default, even when later
    // targets are live.
    return !TargetAnimators.empty() && TargetAnimators.front() && TargetAnimators.front()->GetBool(name);
}
float AnimatorSynchroniser::GetFloat(std::string_view name) const {
    return !TargetAnimators.empty() && TargetAnimators.front() ? TargetAnimators.front()->GetFloat(name)
                                                               : 0.0f;
}
int AnimatorSynchroniser::GetInteger(std::string_view name) const {
    return !TargetAnimators.empty() && TargetAnimators.front() ? TargetAnimators.front()->GetInteger(name)
                                                               : 0;
}

void AnimatorSynchroniser::RemapReferences(const engine::ObjectRemap& remap) {
    remap(SourceAnimator);
    for (auto& target : TargetAnimators) remap(target);
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::AnimatorSynchroniser)
