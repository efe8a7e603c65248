/*
 * Owns the single listener list that subscribing, unsubscribing and firing share, built on first
 * use.
 */
#include "scene-scripts/signals/SimpleSignalBus.h"

#include <algorithm>

namespace fox::scenescripts {

void SimpleSignalBus::UnSubscribe(ISignalListener<>& listener) {
    std::vector<ISignalListener<>*>& listeners = Listeners();
    // Matched by address; an unknown listener changes nothing, and erasing keeps the others in
    // order.
    auto it = std::find(listeners.begin(), listeners.end(), &listener);
    if (it != listeners.end()) listeners.erase(it);
}

std::vector<ISignalListener<>*>& SimpleSignalBus::Listeners() {
    static std::vector<ISignalListener<>*> _SignalListeners;
    return _SignalListeners;
}

}  // namespace fox::scenescripts
