/*
 * Adds a time-driven sine to a value, scaled by an amplitude offset that is smoothed on each call.
 */
#include "battle/bots/brain/NoiseProcessor.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace fox::battle::ai {

void NoiseProcessor::SmoothStep() {
    const Range range{_Noise.AmplitudeRange[0], _Noise.AmplitudeRange[1]};
    _AmplitudeOffset = engine::Mathf::SmoothDamp(_AmplitudeOffset, range.GetRandom(), _AmplitudeVel,
                                                 _Noise.AmplitudeSmoothTime);
}

float NoiseProcessor::ApplyNoise(float value) {
    SmoothStep();
    return value + _AmplitudeOffset * _Noise.Amplitude * std::sin(_Noise.Speed * engine::Time::time());
}

engine::Vector3 NoiseProcessor::ApplyNoise(engine::Vector3 point) {
    SmoothStep();
    point.x = ApplyNoise(point.x);
    return point;
}

float NoiseProcessor::ApplyNormalizedNoise(float value) {
    value = ApplyNoise(value);
    // Written as a negated greater-than so that a NaN also ends as 0. With a MinThreshold of 0.2,
    // a noised 0.15 gives 0 and -0.3 gives -1.
    if (!(std::fabs(value) > _Noise.MinThreshold)) return 0;
    return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f);
}

}  // namespace fox::battle::ai
