#include "engine/ui/EventTrigger.h"

namespace fox::engine {

void EventTrigger::Add(EventTriggerType type, std::function<void(PointerEventData&)> callback) {
    Entry entry;
    entry.eventID = type;
    entry.callback.Add(std::move(callback));
    triggers.push_back(std::move(entry));
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& data) {
    // A callback may add entries: walk by index over the entries there were.
    const std::size_t n = triggers.size();
    for (std::size_t i = 0; i < n && i < triggers.size(); ++i) {
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(data);
    }
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::EventTrigger)
