#pragma once

#include "core/ui/ViewsContainer.h"
#include "engine/scene/LayerMask.h"

namespace fox::scenescripts {

// Authoring of a control point: outside play each validation sets its light elements on a circle of
// `_Radius` around the point, each along its own forward axis, snapped down onto the ground below its
// ray-cast origin when `_GroundCheck`, and sizes the trigger's capsule to the circle.
class ControlPointEditor final : public core::ViewsContainer {
    FOX_CLASS(ControlPointEditor, "ControlPointEditor", core::ViewsContainer)
public:
    float _Radius = 1.0f;
    float _TriggerRadiusOffset = 1.0f;
    float _TriggerHeight = 5.0f;
    float _RayCastYOffset = 1.0f;
    float _MaxRayCastDistance = 10.0f;
    engine::LayerMask _LayerMask;
    bool _GroundCheck = true;
    bool _Update = true;

    void OnPostValidate() override;

private:
    void LayOut();
};

}  // namespace fox::scenescripts
