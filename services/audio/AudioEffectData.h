#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace fox::services::audio {

class AudioEffect;

// One member of a source group: its effect and how it is played.
struct AudioEffectData {
    std::string Name;
    engine::Ref<engine::AudioClip> AudioClip;
    engine::Ref<audio::AudioEffect> AudioEffect;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    float Start = 0.0f;
};

using AudioEffectDataList = std::vector<AudioEffectData>;

}  // namespace fox::services::audio
