/*
 * Plays an effect through one audio source and scales that source's volume for the length of a
 * play. Prepare finds the source, and without one playing and stopping leave no sound. The scale
 * is written into the source itself, so the authored volume is kept aside and put back by the next
 * play or stop.
 */
#include "services/audio/StandardAudioEffect.h"

#include "engine/scene/GameObject.h"

namespace fox::services::audio {

float StandardAudioEffect::MinDistance() const {
    engine::AudioSource* source = _AudioSource.get();
    return source ? source->minDistance : 1.0f;
}

float StandardAudioEffect::MaxDistance() const {
    engine::AudioSource* source = _AudioSource.get();
    return source ? source->maxDistance : 500.0f;
}

void StandardAudioEffect::Prepare() {
    if (!_AudioSource.get()) _AudioSource = gameObject()->GetComponent<engine::AudioSource>();
}

void StandardAudioEffect::Awake() {
    AudioEffect::Awake();
    Prepare();
}

void StandardAudioEffect::PlayAudio(const AudioSourceData* data) {
    engine::AudioSource* source = _AudioSource.get();
    if (!source) return;
    // Must come before the volume is read: at 0.8 with ratio 0.5, a second play would otherwise
    // save 0.4 as authored and play at 0.2.
    RestoreVolume();
    if (data && data->VolumeRatio != 1.0f) {
        _AuthoredVolume = source->volume;
        _Scaled = true;
        source->volume = _AuthoredVolume * data->VolumeRatio;
    }
    source->Play();
}

void StandardAudioEffect::StopAudio() {
    if (engine::AudioSource* source = _AudioSource.get()) source->Stop();
    RestoreVolume();
}

void StandardAudioEffect::RestoreVolume() {
    if (!_Scaled) return;
    _Scaled = false;
    if (engine::AudioSource* source = _AudioSource.get()) source->volume = _AuthoredVolume;
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::StandardAudioEffect)
