/*
 * Switches the shared audio listener off in Awake and on again in OnDestroy, so the scene object's
 * lifetime sets the silent span.
 */
#include "services/audio/AudioListenerDisabler.h"

#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"

namespace fox::services::audio {

void AudioListenerDisabler::Awake() {
    if (core::ContainerHolder::Exists()) {
        auto container = core::ContainerHolder::Container();
        container->RegisterInstance<AudioListenerDisabler>(core::ShareEngineObject(this));
        // A holder that is already set is kept, and an unregistered provider is not resolved.
        if (!_AudioSourcesHolder && container->IsRegistred<core::IDataProvider<AudioSourcesHolder>>())
            _AudioSourcesHolder = container->Resolve<core::IDataProvider<AudioSourcesHolder>>();
    }
    if (engine::AudioListener* listener = Listener()) listener->set_enabled(false);
}

void AudioListenerDisabler::OnDestroy() {
    if (engine::AudioListener* listener = Listener()) listener->set_enabled(true);
}

engine::AudioListener* AudioListenerDisabler::Listener() const {
    // Without a provider or its data there is no listener, and both callers do nothing.
    if (!_AudioSourcesHolder) return nullptr;
    auto holder = _AudioSourcesHolder->Data();
    return holder ? holder->AudioListener() : nullptr;
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioListenerDisabler)
