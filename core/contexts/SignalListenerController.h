#pragma once

#include <memory>

#include "core/contexts/ContextController.h"

namespace fox::core {

// A controller that hears only what its owner hands it: signals passed to OnSignal are fired on
// its own inner bus, where the controller's handlers are subscribed.
class SignalListenerController : public ContextController {
public:
    SignalListenerController(std::shared_ptr<::fox::core::Context> context,
                             std::shared_ptr<::fox::core::SignalBus> signalBus)
        : ContextController(std::move(context), std::move(signalBus)) {}

    template <class T>
    void OnSignal(const T& signal) {
        InnerSignalBus->FireSignal(signal);
    }

    virtual void Dispose() {}

    std::shared_ptr<::fox::core::SignalBus> InnerSignalBus = std::make_shared<::fox::core::SignalBus>();
    bool UpdateCondition = true;
};

}  // namespace fox::core
