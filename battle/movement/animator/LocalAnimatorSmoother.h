#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "match-network/views/AnimatorCachedParameters.h"

namespace fox::battle::movement {

// Eases one float of a local unit's animator toward a target over a settable time. Once the eased
// value is within THRESHOLD of an unchanged target it stops writing, so a settled parameter costs
// nothing each frame.
class LocalAnimatorSmoother {
public:
    static constexpr float THRESHOLD = 0.001f;

    LocalAnimatorSmoother() = default;
    LocalAnimatorSmoother(engine::Animator* animator,
                          const matchnet::AnimatorCachedParameters* cachedParameters,
                          std::string parameterName, std::function<float()> smoothTime);

    // One step of the frame's time toward `target`.
    void SetFloatSmooth(float target);
    void SetFloatSmooth(float target, float deltaTime);

    bool HasProperty() const { return hasProperty_; }
    float Vel() const { return vel_; }
    const std::string& ParameterName() const { return _P; }

private:
    engine::Ref<engine::Animator> _Animator;
    std::int32_t _PropertyName = 0;
    std::function<float()> _SmoothTime;
    float vel_ = 0;
    std::string _P;
    bool hasProperty_ = false;
    float _PreviousValue = 0;
};

}  // namespace fox::battle::movement
