#pragma once

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"

namespace fox::battle::aim {

// A segment between two points of a unit's body, on which aiming and detection look for the point
// nearest to a view line or a view plane. The two ends are set on the scene object.
class BaseRail final : public core::View {
    FOX_CLASS(BaseRail, "GamePlay.Aim.BaseRail", core::View)
public:
    void OnValidate() override { SetUp(); }
    void Awake() override { SetUp(); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(RailStart);
        remap(RailEnd);
    }
    // The length is taken from the ends as they stand now.
    void SetUp();

    engine::Vector3 StartPoint() const;
    engine::Vector3 EndPoint() const;
    engine::Vector3 MidPoint() const;
    float Length() const { return _Length; }
    engine::Vector3 Project(engine::Vector3 direction) const;
    // The rail's point nearest to the line through `position` along `direction` (a unit vector),
    // never farther than half the rail from its middle.
    engine::Vector3 Raycast(engine::Vector3 position, engine::Vector3 direction) const;
    // Where the rail crosses the plane through `position` with `upDirection` as normal; the end when
    // the crossing lies past it, the start when the plane lies behind it, the middle when parallel.
    engine::Vector3 Planecast(engine::Vector3 position, engine::Vector3 upDirection) const;
    engine::Vector3 GetLerpPoint(float t) const;

    engine::Ref<engine::Transform> RailStart;
    engine::Ref<engine::Transform> RailEnd;

private:
    float _Length = 0;
};

}  // namespace fox::battle::aim
