/*
 * Shapes a rectangle by writing its local scale. Enabling, a changed mode or ratio, a size notice
 * and the delayed flag lead to UpdateRect, which releases the driven properties, claims those of
 * the current mode and computes a new scale. The single-axis modes change one scale component from
 * the measured rectangle; the parent modes first impose the reference size, then scale it
 * uniformly.
 */
#include "ui/layout/ScaleRatioFitter.h"

#include "engine/scene/GameObject.h"
#include "ui/layout/FitterMath.h"

namespace fox::ui {

using engine::DrivenTransformProperties;
using engine::Vector2;
using engine::Vector3;

engine::RectTransform* ScaleRatioFitter::rectTransform() {
    if (!m_Rect) m_Rect = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    return m_Rect.get();
}

// While the component is disabled only the value is stored; OnEnable applies it later.
void ScaleRatioFitter::set_aspectMode(AspectMode mode) {
    if (mode == m_AspectMode) return;
    m_AspectMode = mode;
    UpdateRect();
}

void ScaleRatioFitter::set_aspectRatio(float ratio) {
    if (ratio == _AspectRatio) return;
    _AspectRatio = ratio;
    UpdateRect();
}

void ScaleRatioFitter::Update() {
    if (!m_DelayedSetDirty) return;
    // Cleared before the call, so a request raised during the update is kept for the next frame.
    m_DelayedSetDirty = false;
    SetDirty();
}

void ScaleRatioFitter::UpdateRect() {
    engine::RectTransform* rect = rectTransform();
    if (!isActiveAndEnabled() || !rect || updating_) return;
    updating_ = true;
    // Resets the flag on every way out, including the early return for None; a flag left set would
    // block later updates.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating_};
    m_Tracker.Clear();
    engine::Transform* t = transform();
    Vector3 s = t->localScale();
    const engine::Rect r = rect->rect();
    switch (m_AspectMode) {
        case AspectMode::None: return;
        case AspectMode::WidthControlsHeight:
            m_Tracker.Add(rect, DrivenTransformProperties::ScaleY);
            // Here the ratio is height over width: width 200, ratio 0.5 and height 50 give a y
            // scale of 2, so the height shows as 100 when the x scale is 1.
            s.y = r.width * _AspectRatio / r.height;
            break;
        case AspectMode::HeightControlsWidth:
            m_Tracker.Add(rect, DrivenTransformProperties::ScaleX);
            s.x = r.height * _AspectRatio / r.width;
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            m_Tracker.Add(
                rect, DrivenTransformProperties::AnchoredPositionX |
                          DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::ScaleX |
                          DrivenTransformProperties::ScaleY | DrivenTransformProperties::AnchorMinX |
                          DrivenTransformProperties::AnchorMinY | DrivenTransformProperties::AnchorMaxX |
                          DrivenTransformProperties::AnchorMaxY | DrivenTransformProperties::SizeDeltaX |
                          DrivenTransformProperties::SizeDeltaY);
            const float z = s.z;
            // The anchors come before the sizes, because SetSizeWithCurrentAnchors works out the
            // size delta from the anchors in force.
            rect->set_anchorMin({0, 0});
            rect->set_anchorMax({1, 1});
            rect->set_anchoredPosition({0, 0});
            const Vector2 size{_ReferentSize * _AspectRatio, _ReferentSize};
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
            s = Vector3(size.y * _AspectRatio / size.x, 1, 1);
            const Vector2 parent = detail::ParentSize(*rect);
            const Vector2 scaled{size.x * s.x, size.y * s.y};
            const bool dominantX = detail::DominantIsX(scaled, parent);
            // With reference 100 and ratio 2 the size is 200x100. In a 400x300 parent the
            // quotients are 0.5 and 0.33, so X dominates: fitting scales by 400/200 = 2 to
            // 400x200, enveloping by 300/100 = 3 to 600x300.
            const bool useX = m_AspectMode == AspectMode::FitInParent ? dominantX : !dominantX;
            s = s * (useX ? parent.x / scaled.x : parent.y / scaled.y);
            // The uniform factor is meant for the plane only, so the depth scale is put back.
            s.z = z;
            break;
        }
    }
    // A zero-sized rectangle (or parent) gives no ratio: keep the scale rather than write NaN.
    if (detail::Finite(s)) t->set_localScale(s);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ScaleRatioFitter)
