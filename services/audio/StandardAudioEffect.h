#pragma once

#include <string>

#include "services/audio/AudioEffect.h"

namespace fox::services::audio {

// An effect that plays its own source.
class StandardAudioEffect final : public AudioEffect {
    FOX_CLASS(StandardAudioEffect, "FG.Core.Audio.StandardAudioEffect", AudioEffect)
public:
    std::string _AudioGroupName = "Master";

    const std::string& AudioGroupName() const override { return _AudioGroupName; }
    engine::AudioSource* AudioSource() const override { return _AudioSource.get(); }
    float MinDistance() const override;
    float MaxDistance() const override;
    void StopAudio() override;

    // What preparing the template does: an empty source is the one on the same object.
    void Prepare();
    void Awake() override;

protected:
    void PlayAudio(const AudioSourceData* data) override;

private:
    // The authored volume while a play runs at a ratio of it.
    float _AuthoredVolume = 1.0f;
    bool _Scaled = false;
    void RestoreVolume();
};

}  // namespace fox::services::audio
