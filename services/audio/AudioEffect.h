#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Scene.h"
#include "runtime/Event.h"
#include "services/audio/AudioSourceData.h"

namespace fox::services::audio {

// A playable sound on a scene object: it starts and stops its sound, names the mixer group it plays
// into and tells its subscribers once per stop that it has finished, whether it was stopped or its
// watched source ran out (noticed at the next physics step).
class AudioEffect : public engine::MonoBehaviour {
    FOX_CLASS(AudioEffect, "FG.Core.Audio.AudioEffect", engine::MonoBehaviour)
public:
    AudioEffect() = default;
    // A copy starts with no subscribers: they belong to the original.
    AudioEffect(const AudioEffect& other);

    engine::Ref<engine::AudioSource> _AudioSource;
    std::string _Context;
    bool _Uninterrupted = false;

    rt::Event<AudioEffect*> OnFinishedPlaying;

    const std::string& Name() const { return _Name; }
    const std::string& Context() const { return _Context; }
    bool Uninterrupted() const { return _Uninterrupted; }
    bool IsPlaying() const { return WatchedIsPlaying(); }
    bool Stopped() const { return _Stopped; }

    virtual const std::string& AudioGroupName() const = 0;
    virtual engine::AudioSource* AudioSource() const = 0;
    virtual float MinDistance() const = 0;
    virtual float MaxDistance() const = 0;

    // Nothing in the program calls these two; they stop the sound.
    virtual void OnActiveSceneChanged(engine::Scene oldScene, engine::Scene newScene);
    virtual void OnGameProgressChangedEvent(bool inProgress);

    // `data` may be null (no per-play options).
    virtual void Play(const AudioSourceData* data = nullptr);
    virtual void StopAudio() = 0;
    void Stop();

    void Awake() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Where the audio service lists this instance among its playing tracks (-1: not listed); the
    // service's own bookkeeping, so that a play finds and a finish drops the entry without a search.
    int _PlayingSlot = -1;

protected:
    virtual void PlayAudio(const AudioSourceData* data) = 0;
    virtual bool WatchedIsPlaying() const;

    std::string _Name;
    bool _Stopped = false;
};

}  // namespace fox::services::audio
