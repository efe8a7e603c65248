#pragma once

#include <memory>

#include "core/contexts/Context.h"
#include "core/signals/SignalBus.h"

namespace fox::core {

// A controller that lives inside a context and talks on its bus; not a service of its own.
class ContextController {
public:
    ContextController(std::shared_ptr<::fox::core::Context> context,
                      std::shared_ptr<::fox::core::SignalBus> signalBus)
        : Context(std::move(context)), SignalBus(std::move(signalBus)) {}
    virtual ~ContextController() = default;
    ContextController(const ContextController&) = delete;
    ContextController& operator=(const ContextController&) = delete;

    std::shared_ptr<::fox::core::Context> Context;
    // The global bus.
    std::shared_ptr<::fox::core::SignalBus> SignalBus;
};

}  // namespace fox::core
