/*
 * Works out a sound's playback position from the clock instead of advancing it each frame. A start
 * records a position and an unscaled time, and time() and isPlaying() compute the rest on demand.
 * A change of pitch or position while playing therefore moves that pair to the present.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioPlayLog.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::engine {

void AudioSource::set_pitch(float pitch) {
    if (playing_) {
        // Bank the position reached at the old pitch, or the new pitch would apply to time already
        // played. The max below keeps a delayed start that still lies ahead.
        from_ = time();
        started_ = std::max(started_, Now());
    }
    pitch_ = pitch;
}

float AudioSource::time() const {
    if (!playing_) return from_;
    const double elapsed = std::max(0.0, Now() - started_) * static_cast<double>(pitch_);
    double position = from_ + elapsed;
    AudioClip* c = clip.get();
    // With from_ 1, pitch 2 and 3 seconds elapsed the position is 7, which a looping clip of 4
    // seconds wraps to 3.
    if (c && c->length > 0.0f && loop) position = std::fmod(position, static_cast<double>(c->length));
    return static_cast<float>(position);
}

void AudioSource::set_time(float seconds) {
    from_ = std::max(0.0f, seconds);
    // Lets the next Start keep this position instead of resetting a restart to 0.
    time_set_ = true;
    if (playing_) started_ = std::max(started_, Now());
}

void AudioSource::Play() {
    Start(0.0);
}

void AudioSource::PlayDelayed(float delay) {
    Start(std::max(0.0f, delay));
}

void AudioSource::Start(double delay) {
    // Without a clip there is nothing to play.
    if (!clip.get()) return;
    // A restart plays from the top unless a position was set for it.
    if (playing_ && !time_set_) from_ = 0.0f;
    time_set_ = false;
    playing_ = true;
    started_ = Now() + delay;
    Engine* engine = Engine::Current();
    if (!engine) return;
    const GameObject* go = gameObject();
    AudioPlayLog::Of(*engine).Add(*this, started_, spatialBlend > 0.0f,
                                  go ? go->transform()->position() : Vector3());
}

void AudioSource::Stop() {
    playing_ = false;
    from_ = 0.0f;
    time_set_ = false;
}

// playing_ stays true after a clip runs out, so the end is found here by comparing position with
// length. A start still in its delay has zero elapsed time.
bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    AudioClip* c = clip.get();
    if (!c) return false;
    if (loop) return true;
    const double elapsed = std::max(0.0, Now() - started_) * static_cast<double>(pitch_);
    return from_ + elapsed < static_cast<double>(c->length);
}

const AnimationCurve& AudioSource::GetCustomCurve(AudioSourceCurveType type) const {
    return curves_[static_cast<std::size_t>(type)];
}

void AudioSource::SetCustomCurve(AudioSourceCurveType type, AnimationCurve curve) {
    curves_[static_cast<std::size_t>(type)] = std::move(curve);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

double AudioSource::Now() const {
    Engine* engine = Engine::Current();
    return engine ? engine->time().unscaledTime() : 0.0;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::AudioSource)
