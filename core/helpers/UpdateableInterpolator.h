#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace fox::core {

// A scalar that eases toward a target over `lerpTime` seconds; a target that moves by more than
// Tolerance restarts the run from the caller's current value.
class UpdateableInterpolator {
public:
    static constexpr float Tolerance = 0.01f;

    explicit UpdateableInterpolator(float lerpTime) : _LerpTime(lerpTime) {}

    float Interpolate(float toValue, float fromValue, float byTime) {
        if (std::fabs(_CurrentSetAlpha - toValue) > Tolerance) {
            _CurrentSetAlpha = toValue;
            _CurrentFromAlpha = fromValue;
            _T = 0;
        }
        _T += byTime / _LerpTime;
        return engine::Mathf::Lerp(_CurrentFromAlpha, _CurrentSetAlpha, _T);
    }

    void Refresh(int alpha) {
        _CurrentSetAlpha = static_cast<float>(alpha);
        _T = 0;
    }

private:
    float _CurrentSetAlpha = 0;
    float _CurrentFromAlpha = 0;
    float _T = 0;
    float _LerpTime;
};

}  // namespace fox::core
