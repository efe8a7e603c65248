#pragma once

#include <cstddef>
#include <memory>

#include "core/di/ObjectPtr.h"
#include "core/signals/SignalSubscription.h"
#include "core/signals/SignalTypeIndex.h"
#include "runtime/Object.h"

namespace fox::core {

// The sending half of a signal bus, for code that only fires.
class IFireSignal {
    FOX_INTERFACE(IFireSignal, "GameServerProtocol.Sources.SignalBus.IFireSignal")
public:
    template <class TSignal>
    void FireSignal(const TSignal& signal) {
        static_assert(!detail::IsClassSignal<TSignal>, "class signals are fired as shared pointers");
        FireSignalAt(SignalTypeIndex::Of<TSignal>(), &signal);
    }
    template <class TSignal>
    void FireSignal(const std::shared_ptr<TSignal>& signal) {
        static_assert(detail::IsClassSignal<TSignal>, "value signals are fired by value");
        const ObjectPtr object = signal;
        FireSignalAt(SignalTypeIndex::Of<TSignal>(), &object);
    }

protected:
    // Fires the list of the type with the given index; `signal` as SignalSubscriptionWrapper reads it.
    virtual void FireSignalAt(std::size_t type_index, const void* signal) = 0;
};

}  // namespace fox::core
