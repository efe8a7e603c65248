/*
 * Queues music parts and crossfades between audio sources in time with the music. Load must have
 * collected the sources first, since a request without one is dropped. A request starts at once
 * when the current source is silent and no switch is running; otherwise it is queued.
 * TryStartNextSwitch lets one Switch coroutine run at a time, and each Switch calls it again when
 * done, so the queue empties in order. _TransitionInProgress guards this, and
 * _CurrentMusicSourceIndex moves on only when the old source has stopped.
 */
#include "services/audio/music/MusicAudioService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/audio/AudioClip.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace fox::services::audio {

MusicAudioService::~MusicAudioService() {
    UnloadService();
}

void MusicAudioService::Load() {
    if (!_SettingsGameService) _SettingsGameService = std::make_shared<core::SettingsGameService>();
    _MusicAudioSettings = _SettingsGameService->GetSettings<core::MusicAudioSettings>();
    auto holder = _AudioSourceHolder ? _AudioSourceHolder->Data() : nullptr;
    _AudioSources.clear();
    // Null references are left out, so the list may be shorter than the holder's and its indexes
    // may differ.
    if (holder)
        for (const auto& source : holder->MusicSource())
            if (source.get()) _AudioSources.push_back(source);
    if (_AudioSources.size() < 2)
        core::ConsoleLog::LogError("MusicAudioService needs two music sources, has " +
                                   std::to_string(_AudioSources.size()));
}

void MusicAudioService::UnloadService() {
    // The routine refers to this service.
    if (_Routine.running() && _CoroutineExecutor) _CoroutineExecutor->StopCoroutine(_Routine);
    _Routine = {};
}

engine::AudioSource* MusicAudioService::Source(std::size_t index) const {
    if (_AudioSources.empty()) return nullptr;
    // The index wraps, so NextSource can ask for current + 1: with two sources, index 2 is the
    // first again.
    return _AudioSources[index % _AudioSources.size()].get();
}

void MusicAudioService::PutPart(engine::AudioSource& source, const core::MusicPartData& part) {
    source.clip = part.Clip ? engine::Resources::Load<engine::AudioClip>(part.Clip.Path) : nullptr;
    if (part.Clip && !source.clip.get()) core::ConsoleLog::LogWarning("no audio clip " + part.Clip.Path);
    source.loop = part.Loop;
}

void MusicAudioService::AddToQueueMusicPart(const core::MusicPartData& part) {
    engine::AudioSource* current = CurrentSource();
    if (!current) return;
    // Both tests are needed: during a switch the old source may already have run out, and starting
    // a part on it would cut across the one being brought in.
    if (!current->isPlaying() && !_TransitionInProgress) {
        PutPart(*current, part);
        current->Play();
        _CurrentMusicPart = part;
        return;
    }
    _MusicPartsQueue.push_back(part);
    TryStartNextSwitch();
}

void MusicAudioService::TryStartNextSwitch() {
    if (_MusicPartsQueue.empty() || _TransitionInProgress || !_CoroutineExecutor) return;
    core::MusicPartData part = std::move(_MusicPartsQueue.front());
    _MusicPartsQueue.pop_front();
    // Set before the coroutine starts, so a request made meanwhile is queued and does not start a
    // second switch.
    _TransitionInProgress = true;
    engine::CoroutineHandle routine = _CoroutineExecutor->StartCoroutine(Switch(std::move(part)));
    // If the switch has already ended inside StartCoroutine, the flag is down again and its
    // finished handle is not kept.
    if (_TransitionInProgress) _Routine = routine;
}

// At 120 bpm a bar of four beats lasts 2 s. With groups of 4 and position 5.0, two bars are
// complete, so the delay is 2 * (4 - 2) - (5 - 4) = 3 s, which ends at 8.0. Exactly on a boundary
// the result is a whole group, not zero.
float MusicAudioService::DelayToGroupBoundary(const core::MusicPartData& part, float position) {
    // Parts with a tempo or group below one are refused when the settings are read.
    const int bpm = std::max(1, part.Bpm);
    const int groups = std::max(1, part.QuadWaitCount);
    const double bar = 60.0 / bpm * 4.0;
    const double t = std::max(0.0f, position);
    const auto bars = static_cast<long long>(std::floor(t / bar));
    const double delay =
        bar * static_cast<double>(groups - bars % groups) - (t - bar * static_cast<double>(bars));
    return static_cast<float>(delay);
}

// At 120 bpm this is 60 / 240 = 0.25 s.
float MusicAudioService::FadeTime(const core::MusicPartData& part) {
    return 60.0f / (static_cast<float>(std::max(1, part.Bpm)) * 2.0f);
}

engine::Coroutine MusicAudioService::Switch(core::MusicPartData part) {
    engine::AudioSource* current = CurrentSource();
    engine::AudioSource* next = NextSource();
    // A part whose current source was never started aligns to nothing: it starts on the next frame.
    core::MusicPartData outgoing = _CurrentMusicPart ? *_CurrentMusicPart : part;
    const float delay = DelayToGroupBoundary(outgoing, current->time());
    PutPart(*next, part);
    // The new part is scheduled now, before the wait below, so its start does not hang on the
    // frame in which the coroutine resumes.
    next->PlayDelayed(delay);
    // From here CurrentMusicPart names the incoming part, while the source index still points at
    // the outgoing one. The copy in outgoing keeps the old tempo and fade curve.
    _CurrentMusicPart = std::move(part);
    const float fade = FadeTime(outgoing);
    // The sources play on the unscaled clock: the fade keeps to it, or a slowed game (the end of a
    // match) would leave the old part playing on under the new one.
    const double fadeFrom = engine::Time::unscaledTimeAsDouble() + (delay - fade);
    do {
        co_await engine::NextFrame{};
    } while (engine::Time::unscaledTimeAsDouble() < fadeFrom);

    const float cached = current->volume;
    const double end = engine::Time::unscaledTimeAsDouble() + fade;
    float ratio = 0.0f;
    while (ratio < 1.0f) {
        const double start = end - fade;
        // The ratio comes from the clock, not from a frame count, so a long frame shortens the
        // steps but not the timing. The clamp makes the last pass land on exactly 1 and end the
        // loop.
        ratio =
            engine::Mathf::Clamp01(static_cast<float>((engine::Time::unscaledTimeAsDouble() - start) / fade));
        current->volume = cached * engine::Mathf::Clamp01(outgoing.SmoothStopCurve.Evaluate(ratio));
        if (ratio < 1.0f) co_await engine::NextFrame{};
    }
    current->Stop();
    // Restored only after Stop, so the old part is not heard at full volume again and the source
    // is ready for its next turn.
    current->volume = cached;
    // The flag, the index and the handle are settled before the last call: that call returns early
    // while the flag is up, the next switch reads the index, and clearing _Routine later would
    // lose the new handle.
    _TransitionInProgress = false;
    _CurrentMusicSourceIndex = (_CurrentMusicSourceIndex + 1) % _AudioSources.size();
    _Routine = {};
    TryStartNextSwitch();
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::MusicAudioService)
