/*
 * Runs the play and stop cycle shared by the effects, leaving the sound itself to PlayAudio and
 * StopAudio in the derived classes. FixedUpdate polls the watched source and turns its end into
 * the same Stop that callers use.
 */
#include "services/audio/AudioEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::services::audio {

// _PlayingSlot is left out too, so a copy starts unlisted at -1. A new field has to be added here
// by hand.
AudioEffect::AudioEffect(const AudioEffect& other)
    : engine::MonoBehaviour(other),
      _AudioSource(other._AudioSource),
      _Context(other._Context),
      _Uninterrupted(other._Uninterrupted),
      _Name(other._Name),
      _Stopped(other._Stopped) {}

void AudioEffect::Awake() {
    std::string name = gameObject()->name();
    static constexpr std::string_view kClone = "(Clone)";
    // Searches on from the cut, so "Shot(Clone)(Clone)" becomes "Shot".
    for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at))
        name.erase(at, kClone.size());
    _Name = std::move(name);
}

void AudioEffect::OnActiveSceneChanged(engine::Scene, engine::Scene) {
    Stop();
}

void AudioEffect::OnGameProgressChangedEvent(bool inProgress) {
    if (!inProgress) Stop();
}

void AudioEffect::Play(const AudioSourceData* data) {
    _Stopped = false;
    PlayAudio(data);
}

void AudioEffect::Stop() {
    // The subscribers as they are now hear this stop, whatever they change while they hear it.
    _Stopped = true;
    OnFinishedPlaying.Invoke(this);
    StopAudio();
}

void AudioEffect::FixedUpdate() {
    // The flag keeps a silent effect from announcing its end again at every step.
    if (!_Stopped && !WatchedIsPlaying()) Stop();
}

bool AudioEffect::WatchedIsPlaying() const {
    engine::AudioSource* source = _AudioSource.get();
    return source && source->isPlaying();
}

void AudioEffect::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_AudioSource);
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioEffect)
