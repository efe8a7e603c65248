/*
 * Computes a local scale that gives a rectangle its ratio, starting from its measured size, and
 * logs the steps of the parent modes. Enabling, setters, size notices and the delayed flag lead to
 * UpdateRect, which returns at once when it is already running. Each pass releases the driven
 * properties before claiming those of the current mode, so a switch to None leaves nothing driven
 * and the last scale in place.
 */
#include "ui/layout/TESTAspectRatioFitter.h"

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "ui/layout/FitterMath.h"

namespace fox::ui {

using engine::DrivenTransformProperties;
using engine::Vector2;
using engine::Vector3;

engine::RectTransform* TESTAspectRatioFitter::rectTransform() {
    if (!m_Rect) m_Rect = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    return m_Rect.get();
}

void TESTAspectRatioFitter::set_aspectMode(AspectMode mode) {
    if (mode == m_AspectMode) return;
    m_AspectMode = mode;
    UpdateRect();
}

// The comparison is exact, so setting the same ratio again costs nothing. On a disabled component
// the value waits for OnEnable.
void TESTAspectRatioFitter::set_aspectRatio(float ratio) {
    if (ratio == m_AspectRatio) return;
    m_AspectRatio = ratio;
    UpdateRect();
}

void TESTAspectRatioFitter::Update() {
    if (!m_DelayedSetDirty) return;
    m_DelayedSetDirty = false;
    SetDirty();
}

// The log line is written for each notice, even when UpdateRect returned early because the
// component is disabled or the notice came from its own changes.
void TESTAspectRatioFitter::OnRectTransformDimensionsChange() {
    UpdateRect();
    core::ConsoleLog::Log("TEST OnRectTransformDimensionsChange", this);
}

// The anchors already contribute their span of the parent, so only the remainder is returned. For
// size 100, a 400 wide parent and anchors 0.25 to 0.75, that is 100 - 400 * 0.5 = -100. Axis 0 is
// horizontal and any other value vertical. Without a parent rectangle the size itself comes back.
float TESTAspectRatioFitter::GetSizeDeltaToProduceSize(float size, int axis) {
    engine::RectTransform* rect = rectTransform();
    if (!rect) return size;
    const Vector2 parent = detail::ParentSize(*rect);
    const float span =
        axis == 0 ? rect->anchorMax().x - rect->anchorMin().x : rect->anchorMax().y - rect->anchorMin().y;
    return size - (axis == 0 ? parent.x : parent.y) * span;
}

void TESTAspectRatioFitter::UpdateRect() {
    engine::RectTransform* rect = rectTransform();
    if (!isActiveAndEnabled() || !rect || updating_) return;
    updating_ = true;
    // A destructor clears the flag because the switch below has returns of its own.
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
            s.y = r.width * m_AspectRatio / r.height;
            break;
        case AspectMode::HeightControlsWidth:
            m_Tracker.Add(rect, DrivenTransformProperties::ScaleX);
            // Here the ratio is width over height: height 100, ratio 1.5 and width 50 give an x
            // scale of 3, so the width shows as 150 when the y scale is 1.
            s.x = r.height * m_AspectRatio / r.width;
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
            rect->set_anchorMin({0, 0});
            rect->set_anchorMax({1, 1});
            rect->set_anchoredPosition({0, 0});
            s = Vector3(r.height * m_AspectRatio / r.width, 1, s.z);
            core::ConsoleLog::Log("selfScale 1:" + s.ToString(), this);
            const Vector2 self{r.width * s.x, r.height * s.y};
            const Vector2 parent = detail::ParentSize(*rect);
            core::ConsoleLog::Log("selfSize:" + self.ToString(), this);
            core::ConsoleLog::Log("parentSize:" + parent.ToString(), this);
            const bool dominantX = detail::DominantIsX(self, parent);
            // A 50x100 rectangle with ratio 2 has a first scale of (4, 1) and so counts as
            // 200x100. In a 400x300 parent X dominates: fitting multiplies by 2 for 400x200,
            // enveloping by 3 for 600x300.
            const bool useX = m_AspectMode == AspectMode::FitInParent ? dominantX : !dominantX;
            s = s * (useX ? parent.x / self.x : parent.y / self.y);
            // Leaving here skips only the last log line, since a scale that is not finite is not
            // written below either.
            if (m_AspectMode == AspectMode::FitInParent && !detail::Finite(s)) return;
            core::ConsoleLog::Log("selfScale 2:" + s.ToString(), this);
            break;
        }
    }
    // A zero-sized rectangle gives no ratio: keep the scale rather than write NaN.
    if (detail::Finite(s)) t->set_localScale(s);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::TESTAspectRatioFitter)
