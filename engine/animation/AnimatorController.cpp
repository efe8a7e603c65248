/*
 * Layers clip replacements over a controller's states without touching the controller itself.
 * Setting a base fills the override table with one empty row per distinct clip, SetOverride fills
 * in rows, and Resolve reads them to pick the clip that plays. A base can itself be an override
 * controller, so Controller and Resolve work their way down the chain.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace fox::engine {

std::vector<AnimationClipPtr> RuntimeAnimatorController::animationClips() const {
    std::vector<AnimationClipPtr> clips;
    const AnimatorController* controller = Controller();
    if (!controller) return clips;
    for (const auto& layer : controller->layers)
        for (const auto& state : layer.states)
            if (state.motion && std::find(clips.begin(), clips.end(), state.motion) == clips.end())
                clips.push_back(state.motion);
    return clips;
}

AnimatorOverrideController::AnimatorOverrideController(
    std::shared_ptr<RuntimeAnimatorController> controller) {
    set_runtimeAnimatorController(std::move(controller));
}

void AnimatorOverrideController::set_runtimeAnimatorController(
    std::shared_ptr<RuntimeAnimatorController> controller) {
    _Base = std::move(controller);
    // Rows belong to the old base's clips, so a change of base drops every override set before it.
    _Overrides.clear();
    if (!_Base) return;
    for (auto& clip : _Base->animationClips()) _Overrides.emplace_back(clip, nullptr);
}

const AnimatorController* AnimatorOverrideController::Controller() const {
    return _Base ? _Base->Controller() : nullptr;
}

AnimationClipPtr AnimatorOverrideController::Resolve(const AnimationClipPtr& clip) const {
    // Both levels are asked about the same original clip, and this one wins: with A to B in the
    // base and A to C here, A gives C; with no override here it gives B.
    const AnimationClipPtr below = _Base ? _Base->Resolve(clip) : clip;
    const AnimationClipPtr mine = GetOverride(clip);
    return mine ? mine : below;
}

void AnimatorOverrideController::GetOverrides(std::vector<ClipPair>& overrides) const {
    overrides.assign(_Overrides.begin(), _Overrides.end());
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipPair>& overrides) {
    for (const auto& [original, clip] : overrides) SetOverride(original, clip);
}

AnimationClipPtr AnimatorOverrideController::GetOverride(const AnimationClipPtr& original) const {
    for (const auto& [from, to] : _Overrides)
        if (from == original) return to;
    return nullptr;
}

void AnimatorOverrideController::SetOverride(const AnimationClipPtr& original, const AnimationClipPtr& clip) {
    if (!original) return;
    // There is no early exit, so every row sharing the name changes. A null clip empties the row
    // again.
    for (auto& [from, to] : _Overrides)
        if (from && (from == original || from->name == original->name)) to = clip;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::RuntimeAnimatorController)
FOX_TYPE(fox::engine::AnimatorController)
FOX_TYPE(fox::engine::AnimatorOverrideController)
