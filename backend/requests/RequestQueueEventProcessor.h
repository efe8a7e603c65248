#pragma once

#include <string>

#include "runtime/Event.h"

namespace fox::backend::ServerClientUtils {

// Turns the request queue's fatal signals into dialogs for the player. Here only its static entry
// point for fatal errors of the shared rules, which the command processor raises.
class RequestQueueEventProcessor {
public:
    // A fatal error of the shared rules, with its text; no handler at first.
    static rt::Event<const std::string&> OnSharedLogicExceptionEvent;
};

}  // namespace fox::backend::ServerClientUtils
