/*
 * Keeps the holder's object across scene loads, shares the holder as its own data, and remaps the
 * listener along with each music source.
 */
#include "services/audio/AudioSourcesHolder.h"

#include "core/di/EngineObjectPtr.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::services::audio {

std::shared_ptr<AudioSourcesHolder> AudioSourcesHolder::Data() const {
    // Data is const but shares a mutable holder, hence the cast.
    return core::ShareEngineObject(const_cast<AudioSourcesHolder*>(this));
}

void AudioSourcesHolder::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

void AudioSourcesHolder::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_AudioListener);
    for (auto& source : _MusicSource) remap(source);
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioSourcesHolder)
