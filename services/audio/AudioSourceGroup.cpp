/*
 * Plays a set of member effects as though they were one effect. Prepare pushes the group's loop
 * flag, clips and spatial settings onto the members' sources; PlayAudio then has a strategy pick
 * one record, applies its volume, pitch and start time, and starts that member. Members in play
 * are kept in _PlayingTracks, which PlayAudio fills, MemberFinished trims as members report their
 * end, and StopAudio and WatchedIsPlaying read. _CurrentIndex carries the strategy's position from
 * one request to the next.
 */
#include "services/audio/AudioSourceGroup.h"

#include <algorithm>
#include <stdexcept>

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::services::audio {

// Leaves the running state out: the copy starts with no current track, playing tracks or
// subscriptions, because the callbacks already added to members capture the other group's this.
// _PlaybackStrategies keeps its default initializer and so points at the copy's own strategies,
// where a memberwise copy would point into the other group.
AudioSourceGroup::AudioSourceGroup(const AudioSourceGroup& other)
    : AudioEffect(other),
      _PlaybackType(other._PlaybackType),
      _AudioGroupName(other._AudioGroupName),
      _Loop(other._Loop),
      _PlayOnAwake(other._PlayOnAwake),
      AudioEffects(other.AudioEffects),
      _GlobalAudioSourceSettings(other._GlobalAudioSourceSettings),
      _CurrentIndex(other._CurrentIndex) {}

engine::AudioSource* AudioSourceGroup::AudioSource() const {
    AudioEffect* current = _CurrentTrack.get();
    return current ? current->AudioSource() : nullptr;
}

// Without a settings source the range falls back to 1 here and 500 in MaxDistance.
float AudioSourceGroup::MinDistance() const {
    engine::AudioSource* settings = _GlobalAudioSourceSettings.get();
    return settings ? settings->minDistance : 1.0f;
}

float AudioSourceGroup::MaxDistance() const {
    engine::AudioSource* settings = _GlobalAudioSourceSettings.get();
    return settings ? settings->maxDistance : 500.0f;
}

void AudioSourceGroup::Awake() {
    AudioEffect::Awake();
    if (!_GlobalAudioSourceSettings.get())
        _GlobalAudioSourceSettings = gameObject()->GetComponent<engine::AudioSource>();
}

// Looks the settings source up itself, so it does not depend on Awake having run. Members ahead of
// one that makes it throw have already been changed.
void AudioSourceGroup::Prepare() {
    if (!_GlobalAudioSourceSettings.get())
        _GlobalAudioSourceSettings = gameObject()->GetComponent<engine::AudioSource>();
    const engine::AudioSource* global = _GlobalAudioSourceSettings.get();
    for (AudioEffectData& data : AudioEffects) {
        AudioEffect* member = data.AudioEffect.get();
        if (!member)
            throw std::invalid_argument("A member of the audio group " + gameObject()->name() +
                                        " has no effect");
        data.Name = member->gameObject()->name();
        engine::AudioSource* source = member->_AudioSource.get();
        if (!source) source = member->gameObject()->GetComponent<engine::AudioSource>();
        // A member with no source is skipped; with no settings source, members still get loop,
        // play-on-awake and clip.
        if (!source) continue;
        source->loop = _Loop;
        source->playOnAwake = _PlayOnAwake;
        source->clip = data.AudioClip;
        if (!global) continue;
        source->spatialBlend = global->spatialBlend;
        source->dopplerLevel = global->dopplerLevel;
        source->spread = global->spread;
        source->minDistance = global->minDistance;
        source->maxDistance = global->maxDistance;
        source->rolloffMode = global->rolloffMode;
        for (auto type :
             {engine::AudioSourceCurveType::CustomRolloff, engine::AudioSourceCurveType::SpatialBlend,
              engine::AudioSourceCurveType::ReverbZoneMix, engine::AudioSourceCurveType::Spread})
            source->SetCustomCurve(type, global->GetCustomCurve(type));
    }
}

void AudioSourceGroup::PlayAudio(const AudioSourceData* data) {
    if (AudioEffects.empty()) {
        core::ConsoleLog::LogWarning("The audio group " + _Name + " has no members to play");
        return;
    }
    const IAudioPlaybackStrategy* strategy = nullptr;
    for (const IAudioPlaybackStrategy* candidate : _PlaybackStrategies) {
        if (candidate->Type() == _PlaybackType) strategy = candidate;
    }
    // A playback type that no strategy reports falls back to one by one.
    if (!strategy) strategy = _PlaybackStrategies[0];
    int next = _CurrentIndex;
    const AudioEffectData& record = strategy->GetNext(AudioEffects, _CurrentIndex, next);
    _CurrentIndex = next;
    AudioEffect* member = record.AudioEffect.get();
    _CurrentTrack = member;
    if (!member) return;
    // A record volume of 0.8 with a ratio of 0.5 gives 0.4; without data the ratio is 1.
    if (engine::AudioSource* source = member->AudioSource()) {
        // The play's ratio scales the member's own volume, as it does a single effect's.
        source->volume = record.Volume * (data ? data->VolumeRatio : 1.0f);
        source->set_pitch(record.Pitch);
        source->set_time(record.Start);
    }
    const bool subscribed =
        std::any_of(_Subscribed.begin(), _Subscribed.end(),
                    [member](const engine::Ref<AudioEffect>& m) { return m.get() == member; });
    // Listening starts before Play and happens once per member, so replaying it does not stack up
    // callbacks.
    if (!subscribed) {
        _Subscribed.emplace_back(member);
        member->OnFinishedPlaying.Add([this](AudioEffect* finished) { MemberFinished(finished); });
    }
    // The ratio is already in the source's volume, so no data is handed on.
    member->Play(nullptr);
    // MemberFinished erases a single entry, so a member restarted while still listed must not be
    // entered twice.
    if (std::find(_PlayingTracks.begin(), _PlayingTracks.end(), member) == _PlayingTracks.end())
        _PlayingTracks.push_back(member);
}

void AudioSourceGroup::MemberFinished(AudioEffect* member) {
    auto it = std::find(_PlayingTracks.begin(), _PlayingTracks.end(), member);
    if (it != _PlayingTracks.end()) _PlayingTracks.erase(it);
}

void AudioSourceGroup::StopAudio() {
    // Each member's stop takes it off the list.
    while (!_PlayingTracks.empty()) {
        AudioEffect* member = _PlayingTracks.front();
        member->Stop();
        // Drops the member when its stop did not report back through MemberFinished; otherwise the
        // loop would keep stopping the same one forever.
        if (!_PlayingTracks.empty() && _PlayingTracks.front() == member)
            _PlayingTracks.erase(_PlayingTracks.begin());
    }
}

bool AudioSourceGroup::WatchedIsPlaying() const {
    if (_AudioSource.get()) return AudioEffect::WatchedIsPlaying();
    return std::any_of(_PlayingTracks.begin(), _PlayingTracks.end(),
                       [](AudioEffect* m) { return m->IsPlaying(); });
}

void AudioSourceGroup::RemapReferences(const engine::ObjectRemap& remap) {
    AudioEffect::RemapReferences(remap);
    remap(_GlobalAudioSourceSettings);
    for (AudioEffectData& data : AudioEffects) remap(data.AudioEffect);
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioSourceGroup)
