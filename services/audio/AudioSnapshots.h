/*
 * Shared vocabulary for audio code: snapshot names, the two sound groups, and a signal pairing a
 * group with a volume, which starts as SFX at full volume.
 */
#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::services::audio {

// The mixer's snapshot names.
struct AudioSnapshots {
    static constexpr const char* Default = "Default";
    static constexpr const char* StartGame = "StartGame";
    static constexpr const char* EndGame = "EndGame";
};

enum class AudioGroup : std::int32_t { SFX = 0, Music = 1 };

struct VolumeChangedSignal {
    FOX_STRUCT(VolumeChangedSignal, "FG.Core.Audio.VolumeChangedSignal")
    AudioGroup Group = AudioGroup::SFX;
    float Volume = 1.0f;
};

}  // namespace fox::services::audio
