#pragma once

#include "engine/math/Vector2.h"

namespace fox::engine {

class GameObject;

// What one pointer event carries. Tests build it and hand it to the EventSystem.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    bool dragging = false;
    bool useDragThreshold = true;
    // Set by the EventSystem: the object whose handler took the event.
    GameObject* pointerPress = nullptr;
    bool used = false;

    void Use() { used = true; }
};

// The kinds of event an EventTrigger maps to callbacks, numbered as the engine numbers them.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16
};

// Components implement the handlers of the events they take.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace fox::engine
