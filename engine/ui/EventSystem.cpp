/*
 * Carries a pointer event from a named object up its parents until one object has handlers that
 * take it. The single-event calls differ only in the handler interface they look for and in the
 * event fields they set around the dispatch. Tap and DragBy chain those calls over one shared
 * event, and each step searches from the target again, so different steps may end at different
 * objects.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::engine {

namespace {

// A component takes events while it is active and enabled (plain components whenever their object is
// active in the hierarchy).
bool Takes(const Component* c) {
    if (const auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
    return c->gameObject() && c->gameObject()->activeInHierarchy();
}

// Handler is the interface looked for and call invokes its one method. A null target skips the
// loop and gives null.
template <class Handler, class Call>
GameObject* Execute(GameObject* target, PointerEventData& data, Call call) {
    for (Transform* t = target ? target->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // Gathered before the first call, so a handler that adds components does not disturb the
        // walk over them. Whether a handler takes events is also settled here: one disabled by an
        // earlier handler in the list is still called.
        std::vector<Handler*> handlers;
        for (const auto& c : go->components()) {
            if (auto* h = dynamic_cast<Handler*>(c.get()); h && Takes(c.get())) handlers.push_back(h);
        }
        // An object whose handlers are all disabled counts as having none, and the search moves on
        // to its parent.
        if (handlers.empty()) continue;
        for (Handler* h : handlers) call(*h, data);
        return go;
    }
    return nullptr;
}

}  // namespace

GameObject* EventSystem::PointerDown(GameObject* target, PointerEventData& eventData) {
    eventData.pressPosition = eventData.position;
    GameObject* taken = Execute<IPointerDownHandler>(
        target, eventData, [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
    // Set after the dispatch, so during OnPointerDown the field still holds its earlier value;
    // null when nothing took the press.
    eventData.pointerPress = taken;
    return taken;
}

GameObject* EventSystem::PointerUp(GameObject* target, PointerEventData& eventData) {
    return Execute<IPointerUpHandler>(target, eventData,
                                      [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
}

GameObject* EventSystem::PointerClick(GameObject* target, PointerEventData& eventData) {
    return Execute<IPointerClickHandler>(
        target, eventData, [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
}

GameObject* EventSystem::InitializePotentialDrag(GameObject* target, PointerEventData& eventData) {
    return Execute<IInitializePotentialDragHandler>(
        target, eventData,
        [](IInitializePotentialDragHandler& h, PointerEventData& d) { h.OnInitializePotentialDrag(d); });
}

GameObject* EventSystem::BeginDrag(GameObject* target, PointerEventData& eventData) {
    eventData.dragging = true;
    return Execute<IBeginDragHandler>(target, eventData,
                                      [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
}

GameObject* EventSystem::Drag(GameObject* target, PointerEventData& eventData) {
    return Execute<IDragHandler>(target, eventData,
                                 [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
}

GameObject* EventSystem::EndDrag(GameObject* target, PointerEventData& eventData) {
    GameObject* taken = Execute<IEndDragHandler>(
        target, eventData, [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    // Lowered only after the handlers ran, so OnEndDrag still sees dragging as true.
    eventData.dragging = false;
    return taken;
}

void EventSystem::Tap(GameObject* target, PointerEventData& eventData) {
    eventData.delta = {0, 0};
    PointerDown(target, eventData);
    PointerUp(target, eventData);
    PointerClick(target, eventData);
}

void EventSystem::DragBy(GameObject* target, PointerEventData& eventData, Vector2 delta) {
    eventData.delta = {0, 0};
    InitializePotentialDrag(target, eventData);
    PointerDown(target, eventData);
    BeginDrag(target, eventData);
    eventData.delta = delta;
    // Moved before the drag step, so a drag from (10, 20) by (5, 0) reports position (15, 20)
    // while pressPosition stays (10, 20).
    eventData.position = eventData.position + delta;
    Drag(target, eventData);
    EndDrag(target, eventData);
    PointerUp(target, eventData);
}

}  // namespace fox::engine
