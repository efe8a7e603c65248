#pragma once

#include "core/ui/battle/MarkerWidget.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"

namespace fox::ui {

// A battle marker widget: placed relative to its parent's centre by the projection of its canvas's
// camera (the parent's rectangle read once).
template <class D>
class QMMarkerWidget : public core::TypedMarkerWidget<D> {
    FOX_INLINE_CLASS(QMMarkerWidget, "QM.UI.Markers.QMMarkerWidget`1", core::TypedMarkerWidget<D>)
public:
    engine::Rect ParentRect;

    engine::Vector2 TransformPosition(const engine::Vector3& worldPosition) override {
        if (ParentRect.width == 0 && ParentRect.height == 0 && ParentRect.x == 0 && ParentRect.y == 0)
            if (auto* parent = this->transform()->parent())
                if (auto* rect = parent->gameObject()->template GetComponent<engine::RectTransform>())
                    ParentRect = rect->rect();
        engine::Camera* camera = this->CameraData ? this->CameraData.get() : engine::Camera::main();
        const engine::Vector3 v = camera ? camera->WorldToViewportPoint(worldPosition) : engine::Vector3{};
        return {(v.x - 0.5f) * ParentRect.width, (v.y - 0.5f) * ParentRect.height};
    }

protected:
    QMMarkerWidget() = default;
};

}  // namespace fox::ui
