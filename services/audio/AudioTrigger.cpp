/*
 * Schedules each entry of a sequence as its own delayed action, which asks the audio service to
 * play the track in 3D. OnEnable starts the sequence when _PlayOnAwake is set.
 */
#include "services/audio/AudioTrigger.h"

#include "core/di/ContainerHolder.h"
#include "core/helpers/Utils.h"
#include "engine/core/Ref.h"
#include "services/audio/AudioService.h"

namespace fox::services::audio {

void AudioTrigger::OnEnable() {
    if (_PlayOnAwake) PlaySequence();
}

void AudioTrigger::PlaySequence() {
    for (const TrackAndDelay& entry : AudioSequence) {
        // Delays do not add up: entries with 1 and 3 are due 1 and 3 after this call. The position
        // is read when the track plays, not here.
        core::Utils::DelayedAction(*this, entry.Delay,
                                   [self = engine::Ref<AudioTrigger>(this), track = entry.TrackName] {
                                       AudioTrigger* trigger = self.get();
                                       if (!trigger) return;
                                       if (AudioService* service = trigger->Service())
                                           service->PlaySound3D(track, trigger->transform()->position());
                                   });
    }
}

AudioService* AudioTrigger::Service() {
    // Only a successful lookup is cached, so a service registered later is still found.
    if (!_AudioService && core::ContainerHolder::Exists()) {
        auto container = core::ContainerHolder::Container();
        if (container->IsRegistred<AudioService>()) _AudioService = container->Resolve<AudioService>().get();
    }
    return _AudioService;
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioTrigger)
