/*
 * Scrolls a content rectangle behind a viewport and reports its normalised position. Measure
 * brings both rectangles into the viewport's space; the position getters, the setters and the drag
 * handlers work from those extents. Moves made here go through MoveContent, which ends in
 * ReportIfMoved, and LateUpdate makes the same check for moves made elsewhere. ReportIfMoved needs
 * a recorded baseline before it can raise an event, hence the checks of reported_once_ ahead of a
 * move.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::engine {

namespace {

float AxisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float AxisOf(const Vector3& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void ScrollRect::set_content(RectTransform* value) {
    content_ = Ref<RectTransform>(value);
    // The old baseline says nothing about a new content: the next look records its position
    // without an event.
    reported_once_ = false;
}

RectTransform* ScrollRect::viewport() const {
    if (viewport_) return viewport_.get();
    return GetComponent<RectTransform>();
}

void ScrollRect::set_viewport(RectTransform* value) {
    viewport_ = Ref<RectTransform>(value);
    reported_once_ = false;
}

// Without a viewport all extents are zero; without a content only the view's are filled.
ScrollRect::Extent ScrollRect::Measure(int axis) const {
    Extent e;
    RectTransform* view = viewport();
    if (!view) return e;
    const Rect viewRect = view->rect();
    e.viewMin = axis == 0 ? viewRect.x : viewRect.y;
    e.viewSize = axis == 0 ? viewRect.width : viewRect.height;
    if (!content_) return e;
    std::array<Vector3, 4> corners;
    content_->GetWorldCorners(corners);
    Transform* viewTransform = view->transform();
    float lo = 0, hi = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        // All four corners are taken, since rotation or a negative scale can make any of them the
        // lowest or highest.
        const float v = AxisOf(viewTransform->InverseTransformPoint(corners[i]), axis);
        lo = i == 0 ? v : std::min(lo, v);
        hi = i == 0 ? v : std::max(hi, v);
    }
    e.contentMin = lo;
    e.contentSize = hi - lo;
    return e;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Extent e = Measure(axis);
    const float hidden = e.contentSize - e.viewSize;
    // A content no larger than the view cannot scroll: it reads as at one end or the other.
    if (hidden <= 0) return e.viewMin > e.contentMin ? 1.0f : 0.0f;
    // With a view from 0 to 100 and a content from -50 to 250, 200 units are hidden and the
    // position is 50 / 200 = 0.25.
    return (e.viewMin - e.contentMin) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::set_normalizedPosition(Vector2 value) {
    // Each axis measures and moves on its own, so setting both can raise two events, the first
    // with the old y.
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content_) return;
    const Extent e = Measure(axis);
    // The inverse of NormalizedPosition: 0.25 with 200 units hidden puts the content's minimum at
    // -50. The value is not clamped, so 1.5 scrolls past the end.
    const float targetMin = e.viewMin - value * (e.contentSize - e.viewSize);
    const float offset = targetMin - e.contentMin;
    MoveContent(axis == 0 ? Vector2(offset, 0) : Vector2(0, offset));
}

void ScrollRect::MoveContent(Vector2 offset) {
    // Without this the check after the move would be the first look, and the move would pass
    // without an event.
    if (!reported_once_) ReportIfMoved();  // where the content stood before this move
    if (offset.x != 0 || offset.y != 0) {
        // The offset is in the viewport's space; the content moves in its parent's.
        Transform* viewTransform = viewport()->transform();
        // Two points are converted and subtracted so that translation cancels out and only
        // rotation and scale act on the offset. Under a parent scaled by 2, a world offset of 10
        // becomes 5 locally.
        const Vector3 from = viewTransform->TransformPoint(Vector3(0, 0, 0));
        const Vector3 to = viewTransform->TransformPoint(Vector3(offset.x, offset.y, 0));
        Transform* t = content_->transform();
        Vector3 local = t->localPosition();
        if (Transform* parent = t->parent()) {
            local = local + (parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from));
        } else {
            local = local + (to - from);
        }
        t->set_localPosition(local);
    }
    ReportIfMoved();
}

void ScrollRect::ReportIfMoved() {
    const Vector2 now = normalizedPosition();
    if (reported_once_ && now.x == reported_.x && now.y == reported_.y) return;
    // The first look only records where the content stands: nothing moved it yet.
    const bool first = !reported_once_;
    reported_once_ = true;
    // Stored before the event, so a handler that moves the content again is compared with the new
    // position.
    reported_ = now;
    if (!first) onValueChanged.Invoke(now);
}

Vector2 ScrollRect::LocalCursor(const PointerEventData& eventData) const {
    // Headless the canvas is an overlay: screen points are world points.
    const Vector3 local = viewport()->transform()->InverseTransformPoint(
        Vector3(eventData.position.x, eventData.position.y, 0));
    return {local.x, local.y};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    // Records the baseline at the press, before any drag moves the content.
    if (!reported_once_) ReportIfMoved();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_ || !viewport()) return;
    if (!reported_once_) ReportIfMoved();
    dragging_ = true;
    pointer_start_ = LocalCursor(eventData);
    // The drag is measured from this start, not summed step by step: a pointer that overshoots a
    // clamped edge has to come back by the same distance before the content follows.
    content_start_offset_ = {Measure(0).contentMin, Measure(1).contentMin};
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    // Checked on each event, as the component may be disabled or lose its content in mid-drag.
    if (!dragging_ || !isActiveAndEnabled() || !content_ || !viewport()) return;
    const Vector2 travel = LocalCursor(eventData) - pointer_start_;
    Vector2 offset{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        // A locked axis keeps a zero offset.
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        const Extent e = Measure(axis);
        float target = AxisOf(content_start_offset_, axis) + AxisOf(travel, axis);
        if (movement_type_ == MovementType::Clamped) {
            // The content keeps covering the view; one no larger than the view stays put.
            if (e.contentSize <= e.viewSize) {
                target = e.contentMin;
            } else {
                // For a view from 0 to 100 and a content of 300 the minimum may lie between -200
                // and 0. The branch above keeps the lower bound below the upper, which std::clamp
                // requires.
                target = std::clamp(target, e.viewMin + e.viewSize - e.contentSize, e.viewMin);
            }
        }
        (axis == 0 ? offset.x : offset.y) = target - e.contentMin;
    }
    MoveContent(offset);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    // A move already reported this frame compares equal and raises nothing more; a resized content
    // or view also counts when it changes the normalised position.
    if (content_ && viewport()) ReportIfMoved();
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::ScrollRect)
