/*
 * Keeps music going by chaining one track to the next. PlayNextTrack starts a coroutine on the
 * update provider, which waits a frame, picks a name and plays it through the audio service. The
 * manager then listens for that effect's finish, and the finish starts the next round. At most one
 * finish subscription is held at a time, and it is dropped before a new track starts or the
 * current one is stopped.
 */
#include "services/audio/AudioManager.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "services/audio/AudioService.h"

namespace fox::services::audio {

AudioManager::AudioManager(AudioService* audioService, core::UnityEventProvider* updateProvider)
    : _AudioService(audioService), _UpdateProvider(updateProvider) {}

AudioManager::~AudioManager() {
    // The finish handler and the coroutines both use this object, so both are cut off before it
    // goes away.
    Unsubscribe();
    if (core::UnityEventProvider* host = _UpdateProvider.get()) {
        for (auto& routine : _Routines) host->StopCoroutine(routine);
    }
}

void AudioManager::Register(const AudioTrackData& track) {
    if (!track.TrackName.empty()) _AudioTrackDataList.push_back(track);
}

void AudioManager::Unregister(const AudioTrackData& track) {
    // Only the name is compared and only the first match goes: a track registered twice needs two
    // calls to disappear.
    auto it = std::find_if(_AudioTrackDataList.begin(), _AudioTrackDataList.end(),
                           [&](const AudioTrackData& t) { return t.TrackName == track.TrackName; });
    if (it != _AudioTrackDataList.end()) _AudioTrackDataList.erase(it);
}

void AudioManager::PlayNextTrack() {
    core::UnityEventProvider* host = _UpdateProvider.get();
    if (!host) return;
    // Handles of finished coroutines are dropped here, so the list doesn't grow with each track
    // played.
    std::erase_if(_Routines, [](const engine::CoroutineHandle& h) { return !h.running(); });
    _Routines.push_back(host->StartCoroutine(PlayNextRoutine()));
}

engine::Coroutine AudioManager::PlayNextRoutine() {
    co_await nullptr;
    PlayPicked();
}

void AudioManager::PlayPicked() {
    const std::string* name = nullptr;
    const int count = static_cast<int>(_AudioTrackDataList.size());
    if (count == 1) {
        name = &_AudioTrackDataList.front().TrackName;
    } else if (count > 1) {
        int index = engine::Random::Range(0, count);
        AudioEffect* current = _CurrentEffect.get();
        // A draw that hits the current track moves on to its neighbour, wrapping at the end: with
        // 3 tracks and index 2 playing, a draw of 2 becomes (2 + 1) % 3 = 0.
        if (current && current->Name() == _AudioTrackDataList[static_cast<std::size_t>(index)].TrackName)
            index = (index + 1) % count;
        name = &_AudioTrackDataList[static_cast<std::size_t>(index)].TrackName;
    }
    // Must come before the play: the service may stop the previous track of the same context, and
    // a finish reported by that stop would otherwise start yet another round.
    Unsubscribe();
    if (!name || !_AudioService) {
        _CurrentEffect = nullptr;
        return;
    }
    AudioEffect* effect = _AudioService->PlaySound2D(*name);
    _CurrentEffect = effect;
    // Without an effect there is no finish to wait for, so the chain rests until PlayNextTrack is
    // called again.
    if (!effect) return;
    _Subscribed = effect;
    _Finish = effect->OnFinishedPlaying.Add([this](AudioEffect* finished) { OnFinished(finished); });
}

void AudioManager::OnFinished(AudioEffect* effect) {
    Unsubscribe();
    if (effect == _CurrentEffect.get()) PlayNextTrack();
}

void AudioManager::StopCurrentTrack() {
    AudioEffect* current = _CurrentEffect.get();
    if (!current) return;
    // Unsubscribing first keeps the stop from counting as a finish that would start the next
    // track.
    Unsubscribe();
    current->Stop();
    _CurrentEffect = nullptr;
}

void AudioManager::Unsubscribe() {
    if (AudioEffect* subscribed = _Subscribed.get()) subscribed->OnFinishedPlaying.Remove(_Finish);
    _Subscribed = nullptr;
    _Finish = {};
}

}  // namespace fox::services::audio
