#pragma once

#include "engine/scene/Behaviour.h"

namespace fox::engine {

// A reverb on the sound of its object, as settings (levels in millibels, times in seconds,
// frequencies in Hz); the values below are the engine's defaults.
class AudioReverbFilter final : public Behaviour {
    FOX_CLASS(AudioReverbFilter, "Engine.AudioReverbFilter", Behaviour)
public:
    float dryLevel = 0.0f;
    float room = -1000.0f;
    float roomHF = -100.0f;
    float roomLF = 0.0f;
    float decayTime = 1.49f;
    float decayHFRatio = 0.83f;
    float reflectionsLevel = -2602.0f;
    float reflectionsDelay = 0.007f;
    float reverbLevel = 200.0f;
    float reverbDelay = 0.011f;
    float hfReference = 5000.0f;
    float lfReference = 250.0f;
    float diffusion = 100.0f;
    float density = 100.0f;
};

}  // namespace fox::engine
