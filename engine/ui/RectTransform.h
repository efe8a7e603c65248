#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace fox::engine {

// Components that follow their rectangle's size: told after each change of it (their own object's or
// a parent's), while active and enabled.
class IRectTransformDimensionsChange {
public:
    virtual ~IRectTransformDimensionsChange() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

// The layout rectangle of an interface object, next to its Transform: anchors in the parent's
// rectangle (fractions), a pivot (fraction of its own rectangle) and a size delta. The anchored
// position is the Transform's local position measured from the anchor reference point, so a
// reparenting that keeps the world pose recomputes it. A parent without a RectTransform counts as
// an empty rectangle at its origin.
class RectTransform final : public Component {
    FOX_CLASS(RectTransform, "Engine.RectTransform", Component)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchor_min_; }
    void set_anchorMin(Vector2 v) {
        SizeChange([&] { KeepPosition([&] { anchor_min_ = v; }); });
    }
    Vector2 anchorMax() const { return anchor_max_; }
    void set_anchorMax(Vector2 v) {
        SizeChange([&] { KeepPosition([&] { anchor_max_ = v; }); });
    }
    Vector2 pivot() const { return pivot_; }
    void set_pivot(Vector2 v) {
        KeepPosition([&] { pivot_ = v; });
    }
    Vector2 sizeDelta() const { return size_delta_; }
    void set_sizeDelta(Vector2 v) {
        SizeChange([&] { KeepPosition([&] { size_delta_ = v; }); });
    }
    // Sets the size on one axis as the anchors stand (the size delta takes what the anchors do not give).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void set_anchoredPosition3D(Vector3 v);
    // Corners of the rectangle relative to the anchors.
    Vector2 offsetMin() const;
    void set_offsetMin(Vector2 v);  // these two change the size: see SizeChange
    Vector2 offsetMax() const;
    void set_offsetMax(Vector2 v);

    // In the object's own space, the pivot at the origin.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right in world space.
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

private:
    Vector2 AnchorReference() const;
    // A change that may alter the rectangle's size: the components of this object and of the objects
    // below (whose rectangles follow it) that implement IRectTransformDimensionsChange hear of it.
    template <class F>
    void SizeChange(F&& change) {
        const Rect before = rect();
        change();
        const Rect after = rect();
        if (before.width != after.width || before.height != after.height) NotifyDimensionsChanged();
    }
    void NotifyDimensionsChanged();
    // Layout changes keep the anchored position, as the engine keeps it.
    template <class F>
    void KeepPosition(F&& change) {
        const Vector2 p = anchoredPosition();
        change();
        set_anchoredPosition(p);
    }

    Vector2 anchor_min_{0.5f, 0.5f};
    Vector2 anchor_max_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 size_delta_{100, 100};
};

}  // namespace fox::engine
