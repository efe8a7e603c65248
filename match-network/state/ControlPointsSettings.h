#pragma once

#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "match-network/protocol/maps/MapLayout.h"
#include "match-network/state/ControlPointLevelView.h"

namespace fox::matchnet {

// The map's control points as scene objects: every view among its children, inactive ones included,
// collected when it awakes; the battle's services receive it from the battle container.
class ControlPointsSettings final : public engine::MonoBehaviour {
    FOX_CLASS(ControlPointsSettings, "GamePlay.ControlPoints.ControlPointsSettings", engine::MonoBehaviour)
public:
    void Awake() override;
    void OnDestroy() override;

    const std::vector<ControlPointLevelView*>& ControlPointsLevelViews() const {
        return controlPointsLevelViews_;
    }

    // A settings object with one child view per control point of the layout, in its order.
    static ControlPointsSettings* Create(const matchnet::match::MapLayout& layout);

private:
    std::vector<ControlPointLevelView*> controlPointsLevelViews_;
};

}  // namespace fox::matchnet
