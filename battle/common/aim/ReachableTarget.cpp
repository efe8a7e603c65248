#include "battle/common/aim/ReachableTarget.h"

namespace fox::battle::aim {

engine::Vector3 ReachableTarget::GetInterceptionCoordinates(engine::Vector3 hips, engine::Vector3 origin,
                                                            engine::Vector3 forward) const {
    const engine::Vector3 d = Direction ? Direction(origin) : engine::Vector3::zero;
    const float along = engine::Vector3::Dot(forward, d);
    // Parallel to the plane: no crossing. Such a target is never ahead of the aim (its dot is 0).
    if (along == 0.0f) return origin;
    const float t = engine::Vector3::Dot(hips - origin, d) / along;
    return origin + forward * t;
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::ReachableTarget)
