#pragma once

#include <memory>

#include "battle/common/aim/AimTargetViews.h"
#include "battle/common/aim/BaseRail.h"
#include "battle/common/containers/UnitRootView.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "match-network/protocol/model/AimDataGroup.h"
#include "runtime/Object.h"

namespace fox::battle::detection {

// The geometry of one unit as others aim at it: its body rail, its chest, middle and hips markers and
// its root. This object stands for the unit's views container in what detection writes
// (`EnemyDetectionData.FocusedTarget`, `PlayersInView`). The views are found once the unit's scene
// object has them; until then the unit has no views container and is never a candidate.
class UnitDetectionContainer final : public rt::Object {
    FOX_CLASS(UnitDetectionContainer, "GamePlay.Shooting.UnitDetectionContainer", rt::Object)
public:
    explicit UnitDetectionContainer(std::shared_ptr<matchnet::protocol::AimDataGroup> group);

    // Finds the views when missing and caches the rail's positions (every frame).
    void Refresh();
    bool HasViewsContainer() const { return ViewsContainer && BaseRail; }

    // Unit vectors from an observer to the rail start, resp. end (zero when closer than 0.00001).
    engine::Vector3 Dir1(engine::Vector3 position) const;
    engine::Vector3 Dir2(engine::Vector3 position) const;
    // The dot of `forward` with the unit vector to the rail start.
    float Dots(engine::Vector3 position, engine::Vector3 forward) const {
        return engine::Vector3::Dot(forward, Dir1(position));
    }
    float Distance(engine::Vector3 position) const { return engine::Vector3::Distance(position, MidPoint); }
    engine::Vector3 HipsPosition() const;
    // The body capsule on the root that the rays hit: off while the unit is dead, so that it neither
    // hides what lies behind the body nor holds the ragdoll's bones.
    void SetBodyEnabled(bool enabled);

    engine::Ref<aim::BaseRail> BaseRail;
    engine::Ref<engine::Transform> Chest;
    engine::Ref<engine::Transform> Middle;
    engine::Ref<engine::Transform> Hips;
    engine::Ref<UnitRootView> ViewsContainer;
    // The unit's group, held weakly: what detection writes points at containers, and the groups point at
    // those records, so a strong link would keep every unit that saw another alive.
    std::shared_ptr<matchnet::protocol::AimDataGroup> AimDataGroup() const { return _Group.lock(); }
    engine::Vector3 BaseRailStartPosition{0, 0, 0};
    engine::Vector3 BaseRailEndPosition{0, 0, 0};
    engine::Vector3 MidPoint{0, 0, 0};

private:
    void FindViews();

    std::weak_ptr<matchnet::protocol::AimDataGroup> _Group;
};

}  // namespace fox::battle::detection
