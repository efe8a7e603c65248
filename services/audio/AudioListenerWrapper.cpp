/*
 * Keeps a listener reference that is already set and otherwise looks one up on the same game
 * object during Awake.
 */
#include "services/audio/AudioListenerWrapper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::services::audio {

void AudioListenerWrapper::Awake() {
    if (!_AudioListener.get()) _AudioListener = gameObject()->GetComponent<engine::AudioListener>();
}

void AudioListenerWrapper::RemapReferences(const engine::ObjectRemap& remap) {
    // Hands the reference itself to the remapper, so that it can be redirected to another object.
    remap(_AudioListener);
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioListenerWrapper)
