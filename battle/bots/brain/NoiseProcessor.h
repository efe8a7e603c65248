#pragma once

#include "battle/common/settings/BotActionData.h"
#include "engine/math/Vector3.h"

namespace fox::battle::ai {

// Makes a bot imprecise: a sine wobble whose amplitude drifts towards fresh random targets.
class NoiseProcessor {
public:
    NoiseProcessor() = default;
    explicit NoiseProcessor(const ai::Noise& noise) : _Noise(noise) {}
    // A noise the library lacks is a still one.
    explicit NoiseProcessor(const ai::Noise* noise) : _Noise(noise ? *noise : ai::Noise{}) {}

    float ApplyNoise(float value);
    // Moves x only (the offset takes two smoothing steps per call).
    engine::Vector3 ApplyNoise(engine::Vector3 point);
    // For movement inputs: -1, 0 or 1, zero unless the noised value passes MinThreshold.
    float ApplyNormalizedNoise(float value);

    ai::Noise _Noise;
    float _AmplitudeOffset = 0;
    float _AmplitudeVel = 0;

private:
    void SmoothStep();
};

}  // namespace fox::battle::ai
