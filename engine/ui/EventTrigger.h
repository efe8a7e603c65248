/*
 * Turns each pointer handler call into a search of one public list of entries, running the
 * callbacks whose kind matches. Because the component implements all of these interfaces, an
 * enabled one takes every such event for its object, even a kind with no entry, and the event then
 * goes no further up the parents.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEventData.h"
#include "runtime/Event.h"

namespace fox::engine {

// Maps the pointer events its object takes to callbacks by event kind, in entry order.
class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler,
                     public IBeginDragHandler,
                     public IEndDragHandler,
                     public IInitializePotentialDragHandler {
    FOX_CLASS(EventTrigger, "Engine.EventSystems.EventTrigger", Behaviour)
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        rt::Event<PointerEventData&> callback;
    };

    // Several entries may share a kind; each of them runs.
    std::vector<Entry> triggers;

    // A new entry for `type` calling `callback`.
    void Add(EventTriggerType type, std::function<void(PointerEventData&)> callback);

    void OnPointerDown(PointerEventData& d) override { Raise(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Raise(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Raise(EventTriggerType::PointerClick, d); }
    void OnDrag(PointerEventData& d) override { Raise(EventTriggerType::Drag, d); }
    void OnBeginDrag(PointerEventData& d) override { Raise(EventTriggerType::BeginDrag, d); }
    void OnEndDrag(PointerEventData& d) override { Raise(EventTriggerType::EndDrag, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override {
        Raise(EventTriggerType::InitializePotentialDrag, d);
    }

private:
    // Walks only the entries present when the event arrives, so one added by a callback first runs
    // at the next event.
    void Raise(EventTriggerType type, PointerEventData& data);
};

}  // namespace fox::engine
