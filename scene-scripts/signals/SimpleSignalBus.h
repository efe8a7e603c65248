#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "runtime/Object.h"
#include "scene-scripts/signals/ISignalListener.h"

namespace fox::scenescripts {

// A process-wide list of listeners, apart from the container's signal bus: every fired signal reaches,
// in subscription order, each listener that takes its type. The list holds its listeners until they
// unsubscribe (a listener unsubscribes before it goes); nobody subscribes or unsubscribes during a
// fire. A listener that throws ends the fire, and the exception reaches the caller.
class SimpleSignalBus {
public:
    // Twice subscribed, twice told.
    static void Subscribe(ISignalListener<>& listener) { Listeners().push_back(&listener); }
    // The first occurrence.
    static void UnSubscribe(ISignalListener<>& listener);

    template <class T>
    static void Fire(const T& signal) {
        SimpleSignal erased{&rt::TypeOf<T>(), &signal, nullptr};
        if constexpr (std::is_base_of_v<rt::Object, T>) erased.object = &signal;
        std::vector<ISignalListener<>*>& listeners = Listeners();
        for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i]->Take(erased);
    }

    static std::size_t Count() { return Listeners().size(); }

private:
    static std::vector<ISignalListener<>*>& Listeners();
};

}  // namespace fox::scenescripts
