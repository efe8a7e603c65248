/*
 * Routes clip events to callbacks by name: a listener checks the event's function name, then runs
 * the callback stored in its map. One listener looks up the name of an event asset, the other a
 * plain string.
 */
#include "battle/animation/AnimatorEvents.h"

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"

namespace fox::battle {

void AnimatorEventListener::AnimatorEvent(const AnimatorEventData& data) {
    core::ConsoleLog::Log("<b>" + (gameObject() ? gameObject()->name() : std::string()) +
                          "</b> Get Event Data " + data.name);
    auto it = _AnimatorEventMap.find(data.name);
    // A name without a callback, or with an empty one, ends here with nothing but the log line.
    if (it != _AnimatorEventMap.end() && it->second) it->second(data);
}

void AnimatorEventListener::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName != "AnimatorEvent") return;
    // The cast gives null both for an event without an asset and for an asset of another type;
    // either is dropped silently.
    if (auto* data = dynamic_cast<const AnimatorEventData*>(animationEvent.objectReferenceParameter.get()))
        AnimatorEvent(*data);
}

void AnimatorEventSoundListener::PlaySound(const std::string& name) {
    auto it = _AnimatorEventMap.find(name);
    if (it != _AnimatorEventMap.end() && it->second) it->second(name);
}

void AnimatorEventSoundListener::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == "PlaySound") PlaySound(animationEvent.stringParameter);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::AnimatorEventListener)
FOX_TYPE(fox::battle::AnimatorEventSoundListener)

FOX_TYPE(fox::battle::AnimatorBoolParamBehaviour)
FOX_TYPE(fox::battle::AnimatorEventData)
FOX_TYPE(fox::battle::AnimatorReferenceView)
