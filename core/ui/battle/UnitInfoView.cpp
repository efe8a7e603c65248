/*
 * Keeps a marker above a unit by projecting a world point through the camera onto the parent
 * rectangle. InitData must run first; until then LateUpdate does nothing.
 */
#include "core/ui/battle/UnitInfoView.h"

#include "engine/scene/GameObject.h"

namespace fox::core {

void UnitInfoView::InitData(engine::Camera* cameraData, engine::Transform* unitView) {
    _RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    // The parent is looked up just once, so moving the marker to another parent needs a new
    // InitData.
    engine::Transform* parent = transform() ? transform()->parent() : nullptr;
    parentRectTransform_ = engine::Ref<engine::RectTransform>(
        parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr);
    _CameraData = engine::Ref<engine::Camera>(cameraData);
    _UnitView = engine::Ref<engine::Transform>(unitView);
    _Inited = true;
}

void UnitInfoView::LateUpdate() {
    if (!_Inited) return;
    engine::Camera* camera = _CameraData.get();
    engine::Transform* unit = _UnitView.get();
    engine::RectTransform* parent = parentRectTransform_.get();
    if (!camera || !unit || !parent) return;
    const engine::Vector3 point = unit->position() + engine::Vector3::up * kHeadHeight;
    // Centres the viewport point: 0.75 becomes 0.25, which on a parent 1000 wide puts the marker
    // at x 250.
    const engine::Vector3 v = camera->WorldToViewportPoint(point) - engine::Vector3(0.5f, 0.5f, 0.5f);
    const engine::Rect size = parent->rect();
    transform()->set_localPosition(engine::Vector3(v.x * size.width, v.y * size.height, 0.0f));
}

}  // namespace fox::core

FOX_TYPE(fox::core::UnitInfoView)
