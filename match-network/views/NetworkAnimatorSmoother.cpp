/*
 * Eases one animator float toward a target, one step per Update. PushValue stores the target,
 * Update reads the parameter's present value from the animator and writes the damped one back, and
 * the velocity kept in between carries the motion from frame to frame.
 */
#include "match-network/views/NetworkAnimatorSmoother.h"

#include <algorithm>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace fox::matchnet {

// The hash is taken before the name is moved into _P; this holds because PropertyName_ is declared
// ahead of _P.
NetworkAnimatorSmoother::NetworkAnimatorSmoother(engine::Animator* animator,
                                                 const AnimatorCachedParameters* cachedParameters,
                                                 std::string parameterName, std::function<float()> smoothTime)
    : Animator_(animator),
      PropertyName_(engine::Animator::StringToHash(parameterName)),
      property_(PropertyName_),
      SmoothTime_(std::move(smoothTime)),
      _P(std::move(parameterName)),
      // Without the cache nothing says the parameter is missing: write it and let the animator say.
      HasProperty_(cachedParameters == nullptr || cachedParameters->Has(PropertyName_)) {}

void NetworkAnimatorSmoother::Update() {
    engine::Animator* animator = Animator_.get();
    if (!target_ || !HasProperty_ || animator == nullptr) return;
    // A missing function counts as 0, and 0 is raised to 0.0001, so the time stays positive.
    const float smoothTime = std::max(SmoothTime_ ? SmoothTime_() : 0.0f, 0.0001f);
    const float current = animator->GetFloat(property_);
    animator->SetFloat(property_,
                       engine::Mathf::SmoothDamp(current, *target_, Vel_, smoothTime, engine::Mathf::Infinity,
                                                 engine::Time::deltaTime()));
}

}  // namespace fox::matchnet
