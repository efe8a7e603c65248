#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::battle::weapons {

// On a bone collider: hits within `Radius` of `Center` are critical (half a metre unless set).
class CriticalPointView final : public engine::MonoBehaviour {
    FOX_CLASS(CriticalPointView, "GamePlay.Damage.CriticalPointView", engine::MonoBehaviour)
public:
    engine::Ref<engine::Transform> Center;
    float Radius = 0.5f;
};

// On a collider: the surface kind its hits report.
class SurfaceView final : public engine::MonoBehaviour {
    FOX_CLASS(SurfaceView, "GamePlay.Damage.SurfaceView", engine::MonoBehaviour)
public:
    std::uint8_t SurfaceId = 0;
};

}  // namespace fox::battle::weapons
