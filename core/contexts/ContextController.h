#pragma once

#include <memory>

#include "core/contexts/Context.h"
#include "core/signals/SignalBus.h"

namespace fox::core {

// A controller that lives inside a context and talks on its owner's bus; not a service of its own.
class ContextController {
public:
    virtual ~ContextController() = default;
    ContextController(const ContextController&) = delete;
    ContextController& operator=(const ContextController&) = delete;

    // The context whose data groups the controller reads.
    std::shared_ptr<::fox::core::Context> Context;
    // The owner's shared bus, on which the controller fires its own signals.
    std::shared_ptr<::fox::core::SignalBus> SignalBus;

protected:
    ContextController(std::shared_ptr<::fox::core::Context> context,
                      std::shared_ptr<::fox::core::SignalBus> signalBus)
        : Context(std::move(context)), SignalBus(std::move(signalBus)) {}
};

}  // namespace fox::core
