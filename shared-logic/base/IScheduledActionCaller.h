#pragma once

#include "runtime/Event.h"
#include "runtime/Object.h"

namespace fox::shared {

// Owner of the delivery chain of scheduled actions (the rules engine). Invoking OnExecuteScheduled
// is one delivery; the engine itself never invokes it while it applies commands.
class IScheduledActionCaller {
    FOX_INTERFACE(IScheduledActionCaller, "CorvidLib.SharedLogicBase.IScheduledActionCaller")
public:
    virtual rt::Event<>& OnExecuteScheduled() = 0;
};

}  // namespace fox::shared
