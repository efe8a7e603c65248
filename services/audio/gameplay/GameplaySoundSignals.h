#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "runtime/Object.h"

namespace fox::services::audio {

// A sound asked for on a given source.
struct PlaySoundSignal {
    FOX_STRUCT(PlaySoundSignal, "Audio.PlaySoundSignal")
    std::string Id;
    engine::Ref<engine::AudioSource> AudioSource;
};

// A sound asked for at a place in the world.
struct PlayEnvSoundSignal {
    FOX_STRUCT(PlayEnvSoundSignal, "Audio.PlayEnvSoundSignal")
    std::string Id;
    engine::Vector3 Pos;
};

}  // namespace fox::services::audio
