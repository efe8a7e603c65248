/*
 * Holds a reference to an audio listener and returns it as a plain pointer, which is null while
 * nothing is set or found; Awake fills it only if it is empty.
 */
#pragma once

#include "engine/audio/AudioListener.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::services::audio {

// Hands out the listener on its object.
class AudioListenerWrapper final : public engine::MonoBehaviour {
    FOX_CLASS(AudioListenerWrapper, "FG.Core.Audio.AudioListenerWrapper", engine::MonoBehaviour)
public:
    engine::Ref<engine::AudioListener> _AudioListener;

    engine::AudioListener* AudioListener() const { return _AudioListener.get(); }

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::services::audio
