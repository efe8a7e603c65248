#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"

namespace fox::core {

// The footstep sound of one surface type (a byte, as the surfaces' markers give it).
struct SurfaceAudioData {
    std::uint8_t Type = 0;
    std::string SoundId;
    FOX_TUNING(SurfaceAudioData, FOX_TUNING_FIELD(Type), FOX_TUNING_FIELD(SoundId))
};

// The audio mixer, the default track and sound, the footsteps by surface and their pace and volume,
// and the music's cross-fade times.
class AudioSettings final : public Settings {
    FOX_CLASS(AudioSettings, "Settings.GamePlay.Audio.AudioSettings", Settings)
public:
    AssetReference AudioMixer;
    AssetReference DefaultAudioTrack;
    std::string DefaultSoundId;
    std::vector<SurfaceAudioData> FootstepsAudioData;
    float WalkInterval = 0.4f;
    float WalkVolume = -20.0f;
    float RunInterval = 0.0f;
    float RunVolume = 0.0f;
    float DefaultToEndGameTime = 0.0f;
    float StartGameToDefaultTime = 0.0f;
    FOX_TUNING_ASSET(AudioSettings, FOX_TUNING_FIELD(AudioMixer), FOX_TUNING_FIELD(DefaultAudioTrack),
                     FOX_TUNING_FIELD(DefaultSoundId), FOX_TUNING_FIELD(FootstepsAudioData),
                     FOX_TUNING_FIELD(WalkInterval), FOX_TUNING_FIELD(WalkVolume),
                     FOX_TUNING_FIELD(RunInterval), FOX_TUNING_FIELD(RunVolume),
                     FOX_TUNING_FIELD(DefaultToEndGameTime), FOX_TUNING_FIELD(StartGameToDefaultTime))
};

}  // namespace fox::core
