#pragma once

#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace fox::core {

// A unit's health and name marker: after each frame it stands on its parent rectangle where the
// camera sees a point 1.8 above the unit.
class UnitInfoView : public ViewsContainer {
    FOX_CLASS(UnitInfoView, "UnitInfoView", ViewsContainer)
public:
    static constexpr float kHeadHeight = 1.8f;

    void InitData(engine::Camera* cameraData, engine::Transform* unitView);
    bool Inited() const { return _Inited; }

    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        ViewsContainer::RemapReferences(remap);
        remap(_RectTransform);
        remap(parentRectTransform_);
        remap(_CameraData);
        remap(_UnitView);
    }

private:
    engine::Ref<engine::RectTransform> _RectTransform;
    engine::Ref<engine::RectTransform> parentRectTransform_;
    engine::Ref<engine::Camera> _CameraData;
    engine::Ref<engine::Transform> _UnitView;
    bool _Inited = false;
};

}  // namespace fox::core
