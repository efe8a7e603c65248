/*
 * Subscribes an empty handler to DataCreatedSignal at Load; links_ holds the subscription until
 * Unload or destruction.
 */
#include "devtools/console/DebugGameService.h"

#include "battle/common/signals/BattleSignals.h"

namespace fox::devtools {

void DebugGameService::Load() {
    links_ += _SignalBus->SubscribeScoped<battle::DataCreatedSignal>(
        [](const std::shared_ptr<battle::DataCreatedSignal>&) {}, this);
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::DebugGameService)
