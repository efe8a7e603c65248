#pragma once

#include <string>
#include <vector>

#include "services/audio/AudioEffect.h"
#include "services/audio/AudioEffectData.h"
#include "services/audio/AudioPlaybackStrategies.h"

namespace fox::services::audio {

// An effect that plays one of its member effects per request, one by one or at random.
class AudioSourceGroup final : public AudioEffect {
    FOX_CLASS(AudioSourceGroup, "FG.Core.Audio.AudioSourceGroup", AudioEffect)
public:
    AudioSourceGroup() = default;
    AudioSourceGroup(const AudioSourceGroup& other);

    AudioGroupPlaybackType _PlaybackType = AudioGroupPlaybackType::OneByOne;
    std::string _AudioGroupName = "Master";
    bool _Loop = false;
    bool _PlayOnAwake = false;
    AudioEffectDataList AudioEffects;
    engine::Ref<engine::AudioSource> _GlobalAudioSourceSettings;

    const std::string& AudioGroupName() const override { return _AudioGroupName; }
    engine::AudioSource* AudioSource() const override;
    float MinDistance() const override;
    float MaxDistance() const override;
    void StopAudio() override;

    void AddAudioEffectData(AudioEffectData data) { AudioEffects.push_back(std::move(data)); }
    // What preparing the template does; throws when a member has no effect.
    void Prepare();

    int CurrentIndex() const { return _CurrentIndex; }
    const std::vector<AudioEffect*>& PlayingTracks() const { return _PlayingTracks; }

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    void PlayAudio(const AudioSourceData* data) override;
    // A group whose template names no source of its own plays while a member plays.
    bool WatchedIsPlaying() const override;

private:
    void MemberFinished(AudioEffect* member);

    std::vector<AudioEffect*> _PlayingTracks;
    engine::Ref<AudioEffect> _CurrentTrack;
    OneByOnePlaybackStrategy _OneByOne;
    RandomPlaybackStrategy _Random;
    const IAudioPlaybackStrategy* _PlaybackStrategies[2] = {&_OneByOne, &_Random};
    int _CurrentIndex = -1;
    // Members the group listens to; each is subscribed once and stays so.
    std::vector<engine::Ref<AudioEffect>> _Subscribed;
};

}  // namespace fox::services::audio
