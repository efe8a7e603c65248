#pragma once

#include <cstdint>

#include "runtime/Event.h"
#include "runtime/Object.h"

namespace fox::shared {

// Owner of the delivery chain of scheduled actions (the rules engine). Invoking OnExecuteScheduled
// is one delivery; the engine itself never invokes it while it applies commands.
class IScheduledActionCaller {
    FOX_INTERFACE(IScheduledActionCaller, "CorvidLib.SharedLogicBase.IScheduledActionCaller")
public:
    virtual rt::Event<>& OnExecuteScheduled() = 0;

    // A command that fails takes back what it scheduled. The epoch names the running command (it
    // changes when the next one starts); invoking OnDiscardScheduled makes every action drop the
    // calls scheduled in the current epoch.
    virtual std::uint64_t SchedulingEpoch() const = 0;
    virtual rt::Event<>& OnDiscardScheduled() = 0;
};

}  // namespace fox::shared
