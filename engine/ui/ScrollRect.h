#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "runtime/Event.h"

namespace fox::engine {

// A scroll view: its content rectangle moves behind its viewport (its own rectangle when none is
// set), by drags or by a normalised position per axis (0 the content's left or bottom edge at the
// viewport's, 1 its right or top edge). onValueChanged carries the normalised position whenever the
// content moved: at once when the scroll rect moved it, at the end of the frame when someone else did.
// Headless there is no inertia: a drag moves the content by the pointer's travel and stops with it.
class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    FOX_CLASS(ScrollRect, "Engine.UI.ScrollRect", MonoBehaviour)
public:
    enum class MovementType { Unrestricted = 0, Clamped = 2 };

    rt::Event<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void set_content(RectTransform* value);
    // The viewport as set, else the scroll rect's own rectangle.
    RectTransform* viewport() const;
    void set_viewport(RectTransform* value);

    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void set_vertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movement_type_; }
    void set_movementType(MovementType value) { movement_type_ = value; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void set_normalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void set_horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void set_verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void LateUpdate() override;

private:
    // Content and viewport extents on one axis, in the viewport's own space.
    struct Extent {
        float contentMin = 0, contentSize = 0, viewMin = 0, viewSize = 0;
    };
    Extent Measure(int axis) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // Moves the content by `offset` (viewport space) and reports the move.
    void MoveContent(Vector2 offset);
    Vector2 LocalCursor(const PointerEventData& eventData) const;
    // Raises onValueChanged when the position differs from the one last reported.
    void ReportIfMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_type_ = MovementType::Clamped;
    bool dragging_ = false;
    Vector2 pointer_start_{0, 0};
    Vector2 content_start_offset_{0, 0};
    Vector2 reported_{0, 0};
    Vector2 reported_content_position_{0, 0};
    Vector2 reported_content_size_{0, 0};
    bool reported_once_ = false;
};

}  // namespace fox::engine
