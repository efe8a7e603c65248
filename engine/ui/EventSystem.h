#pragma once

#include "engine/ui/PointerEventData.h"

namespace fox::engine {

class GameObject;

// Delivers injected pointer events. Headless nothing is hit-tested: a test names the object the
// pointer is over, and the event goes to the first object from there up to the root that has an
// enabled handler for it (every such handler on that object gets it). Each call answers that
// object, or null when none took the event. Application focus loss reaches components as their
// OnApplicationFocus message (Engine::SetApplicationFocus).
class EventSystem {
public:
    static GameObject* PointerDown(GameObject* target, PointerEventData& eventData);
    static GameObject* PointerUp(GameObject* target, PointerEventData& eventData);
    static GameObject* PointerClick(GameObject* target, PointerEventData& eventData);
    static GameObject* InitializePotentialDrag(GameObject* target, PointerEventData& eventData);
    static GameObject* BeginDrag(GameObject* target, PointerEventData& eventData);
    static GameObject* Drag(GameObject* target, PointerEventData& eventData);
    static GameObject* EndDrag(GameObject* target, PointerEventData& eventData);

    // A tap: down, up and click on the same object, as a finger lifted where it went down.
    static void Tap(GameObject* target, PointerEventData& eventData);
    // A drag from the event's position by `delta`: potential drag, down, begin, one drag step, end, up.
    static void DragBy(GameObject* target, PointerEventData& eventData, Vector2 delta);
};

}  // namespace fox::engine
