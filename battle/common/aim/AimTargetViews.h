#pragma once

#include <vector>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"

// The marker views of a unit's body that aiming and detection find by type; they have no behaviour of
// their own beyond where they stand.
namespace fox::battle::aim {

// The hips point: aim assist's target at low glow and detection's hips marker.
class AimHipsTargetView final : public core::View {
    FOX_CLASS(AimHipsTargetView, "GamePlay.Aim.AimHipsTargetView", core::View)
};

class AimHeadTargetView final : public core::View {
    FOX_CLASS(AimHeadTargetView, "GamePlay.Aim.AimHeadTargetView", core::View)
};

class AimInertiaPivotView final : public core::View {
    FOX_CLASS(AimInertiaPivotView, "GamePlay.Aim.AimInertiaPivotView", core::View)
};

// A point on the unit's chest: the chest marker of detection and the target of scripted camera looks.
class ChestCameraTargetView final : public core::View {
    FOX_CLASS(ChestCameraTargetView, "GamePlay.Aim.ChestCameraTargetView", core::View)
};

// Keeps itself midway between its first two transforms, on every physics step.
class MiddleFollowView final : public core::View {
    FOX_CLASS(MiddleFollowView, "GamePlay.Aim.MiddleFollowView", core::View)
public:
    void FixedUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        for (auto& t : _Transforms) remap(t);
    }

    std::vector<engine::Ref<engine::Transform>> _Transforms;
    engine::Vector3 _center{0, 0, 0};
};

// A transform's pose taken at one moment.
struct CachedTransform {
    engine::Vector3 Position{0, 0, 0};
    engine::Vector3 HostPosition{0, 0, 0};
    engine::Quaternion Rotation = engine::Quaternion::identity;

    static CachedTransform CacheGlobal(const engine::Transform& t) {
        return {t.position(), {0, 0, 0}, t.rotation()};
    }
    static CachedTransform CacheLocal(const engine::Transform& t) {
        return {t.localPosition(), {0, 0, 0}, t.localRotation()};
    }
};

}  // namespace fox::battle::aim
