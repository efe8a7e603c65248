/*
 * Hands an animation's sound id on to the subscribers of PlaySoundEventActivated, and lets a remap
 * replace the _AudioSource reference that goes with it.
 */
#include "services/audio/gameplay/AnimatorEventSoundListenerView.h"

#include "engine/scene/ObjectRemap.h"

namespace fox::services::audio {

void AnimatorEventSoundListenerView::PlaySound(const std::string& soundId) {
    // With no subscriber the call does nothing.
    if (PlaySoundEventActivated) PlaySoundEventActivated.Invoke(soundId, _AudioSource.get());
}

void AnimatorEventSoundListenerView::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_AudioSource);
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AnimatorEventSoundListenerView)
