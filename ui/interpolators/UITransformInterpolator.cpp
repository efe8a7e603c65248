/*
 * Blends the selected properties of a rect transform between two others used as key frames. Both
 * are read afresh for each fraction, so moving a key frame shows with the next one.
 */
#include "ui/interpolators/UITransformInterpolator.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace fox::ui {

void UITransformInterpolator::OnSetInterpolationFraction(float f) {
    if (!Settings || !StartState || !FinishState) return;
    // The override is looked at on each call, so it can be changed without initialising again.
    engine::RectTransform* target = TargetOverride ? TargetOverride.get() : RectTransform();
    if (!target) return;
    const engine::RectTransform& a = *StartState;
    const engine::RectTransform& b = *FinishState;
    using engine::Vector2;
    using engine::Vector3;
    if (Settings->InterpolatePivot) target->set_pivot(Vector2::Lerp(a.pivot(), b.pivot(), f));
    if (Settings->InterpolateOffsetMin) target->set_offsetMin(Vector2::Lerp(a.offsetMin(), b.offsetMin(), f));
    if (Settings->InterpolateOffsetMax) target->set_offsetMax(Vector2::Lerp(a.offsetMax(), b.offsetMax(), f));
    if (Settings->InterpolateAnchorsMin)
        target->set_anchorMin(Vector2::Lerp(a.anchorMin(), b.anchorMin(), f));
    if (Settings->InterpolateAnchorsMax)
        target->set_anchorMax(Vector2::Lerp(a.anchorMax(), b.anchorMax(), f));
    // Written after the anchors and offsets, which also place the rectangle, so the world position
    // has the last word.
    if (Settings->InterpolatePosition) {
        target->transform()->set_position(
            Vector3::Lerp(a.transform()->position(), b.transform()->position(), f));
    }
    // Scale is blended in local space, unlike the position, so the scale of a key frame's parents
    // plays no part.
    if (Settings->InterpolateLocalScale) {
        target->transform()->set_localScale(
            Vector3::Lerp(a.transform()->localScale(), b.transform()->localScale(), f));
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UITransformInterpolator)
