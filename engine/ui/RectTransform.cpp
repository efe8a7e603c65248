/*
 * Works out an interface rectangle from anchors, pivot and size delta, and translates between the
 * Transform's local position and positions measured from the anchors. Nothing derived is cached:
 * each read walks up the parents through rect(), so a change above shows at once. Setters that may
 * alter the size run inside SizeChange, which compares the rectangle before and after and then
 * calls NotifyDimensionsChanged.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::engine {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

Rect RectTransform::rect() const {
    Vector2 parentSize{0, 0};
    if (Transform* t = transform(); t && t->parent()) {
        if (auto* p = t->parent()->gameObject()->GetComponent<RectTransform>()) {
            const Rect r = p->rect();
            parentSize = {r.width, r.height};
        }
    }
    // The anchors' share of the parent plus the delta: with a parent 200 wide, anchors 0 to 1 and
    // a delta of -20, the width is 180, and pivot 0.5 puts the left edge at -90.
    const Vector2 size = Mul(parentSize, anchor_max_ - anchor_min_) + size_delta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

// The pivot's place between the two anchors, in the parent's space. For a parent from -100 to 100,
// anchors 0 to 0.5 and pivot 0.5 the fraction is 0.25, which gives -50. It is zero without a
// parent rectangle, so anchored and local positions then agree.
Vector2 RectTransform::AnchorReference() const {
    Transform* t = transform();
    if (!t || !t->parent()) return {0, 0};
    auto* p = t->parent()->gameObject()->GetComponent<RectTransform>();
    if (!p) return {0, 0};
    const Rect r = p->rect();
    const Vector2 anchor = anchor_min_ + Mul(anchor_max_ - anchor_min_, pivot_);
    return Vector2(r.x, r.y) + Mul(Vector2(r.width, r.height), anchor);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = transform() ? transform()->localPosition() : Vector3(0, 0, 0);
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::set_anchoredPosition(Vector2 v) {
    Transform* t = transform();
    if (!t) return;
    const Vector2 p = v + AnchorReference();
    // Only x and y follow the anchors; the depth is carried over.
    t->set_localPosition({p.x, p.y, t->localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 p = anchoredPosition();
    return {p.x, p.y, transform() ? transform()->localPosition().z : 0.0f};
}

void RectTransform::set_anchoredPosition3D(Vector3 v) {
    Transform* t = transform();
    if (!t) return;
    const Vector2 p = Vector2(v.x, v.y) + AnchorReference();
    t->set_localPosition({p.x, p.y, v.z});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(size_delta_, pivot_);
}

void RectTransform::set_offsetMin(Vector2 v) {
    SizeChange([&] {
        // Read before the size delta changes, since offsetMin depends on it. With delta 100, pivot
        // 0.5 and position 0, moving the minimum from -50 to -30 gives delta 80 and position 10,
        // so the maximum stays at 50.
        const Vector2 offset = v - offsetMin();
        const Vector2 p = anchoredPosition();
        // The field is written directly: set_sizeDelta has a SizeChange of its own and would
        // notify a second time.
        size_delta_ = size_delta_ - offset;
        set_anchoredPosition(p + Mul(offset, Vector2(1, 1) - pivot_));
    });
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(size_delta_, Vector2(1, 1) - pivot_);
}

void RectTransform::set_offsetMax(Vector2 v) {
    SizeChange([&] {
        const Vector2 offset = v - offsetMax();
        const Vector2 p = anchoredPosition();
        size_delta_ = size_delta_ + offset;
        // Mirrors set_offsetMin: the position moves by the pivot's share, so the minimum corner
        // stays.
        set_anchoredPosition(p + Mul(offset, pivot_));
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize{0, 0};
    if (Transform* t = transform(); t && t->parent()) {
        if (auto* p = t->parent()->gameObject()->GetComponent<RectTransform>()) {
            const Rect r = p->rect();
            parentSize = {r.width, r.height};
        }
    }
    Vector2 delta = size_delta_;
    if (axis == Axis::Horizontal) {
        // Solves rect() for the delta: for size 150 in a parent 200 wide with anchors half apart,
        // it is 50.
        delta.x = size - parentSize.x * (anchor_max_.x - anchor_min_.x);
    } else {
        delta.y = size - parentSize.y * (anchor_max_.y - anchor_min_.y);
    }
    set_sizeDelta(delta);
}

void RectTransform::NotifyDimensionsChanged() {
    GameObject* go = gameObject();
    if (!go) return;
    // Gathered first and called after the walk, so a handler that changes the hierarchy does not
    // disturb the traversal.
    std::vector<IRectTransformDimensionsChange*> listeners;
    go->ForEachInHierarchy(false, [&](GameObject* o) {
        for (const auto& c : o->components()) {
            auto* listener = dynamic_cast<IRectTransformDimensionsChange*>(c.get());
            if (!listener) continue;
            const auto* b = dynamic_cast<const Behaviour*>(c.get());
            // A listener that is no Behaviour has no enabled state and is told regardless.
            if (!b || b->isActiveAndEnabled()) listeners.push_back(listener);
        }
        return true;
    });
    for (IRectTransformDimensionsChange* l : listeners) l->OnRectTransformDimensionsChange();
}

// Without a Transform the corners come out in local space.
void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = rect();
    Transform* t = transform();
    const Vector3 local[4] = {
        {r.x, r.y, 0}, {r.x, r.y + r.height, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x + r.width, r.y, 0}};
    for (int i = 0; i < 4; ++i)
        corners[static_cast<std::size_t>(i)] = t ? t->TransformPoint(local[i]) : local[i];
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::RectTransform)
