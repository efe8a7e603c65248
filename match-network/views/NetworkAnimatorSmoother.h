#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "match-network/views/AnimatorCachedParameters.h"

namespace fox::matchnet {

// Eases one float of a remote unit's animator toward the last value its owner sent, so the
// parameter glides between the serialization ticks instead of jumping at each.
class NetworkAnimatorSmoother {
public:
    NetworkAnimatorSmoother(engine::Animator* animator, const AnimatorCachedParameters* cachedParameters,
                            std::string parameterName, std::function<float()> smoothTime);

    void PushValue(float value) { target_ = value; }
    // One critically damped step of the frame's time; nothing before the first target.
    void Update();

    const std::string& ParameterName() const { return _P; }
    std::int32_t PropertyName() const { return PropertyName_; }
    bool HasProperty() const { return HasProperty_; }
    std::optional<float> Target() const { return target_; }

private:
    engine::Ref<engine::Animator> Animator_;
    std::int32_t PropertyName_;
    // The same parameter, found once for every frame's read and write.
    engine::Animator::ParameterId property_;
    std::function<float()> SmoothTime_;
    float Vel_ = 0;
    std::string _P;
    bool HasProperty_;
    std::optional<float> target_;
};

}  // namespace fox::matchnet
