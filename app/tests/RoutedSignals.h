/*
 * Unpacks a command batch in two decoding passes, first each command's envelope, then the payload
 * of those that process a signal.
 */
#pragma once

#include <memory>
#include <vector>

#include "backend/commands/SharedLogicCommand.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/ISharedLogicSignal.h"

namespace fox::app::testing {

// The rules signals that the router's commands of a batch carry, in order.
inline std::vector<std::shared_ptr<shared::ISharedLogicSignal>> RoutedSignalsOf(
    const shared::CommandBatch& batch) {
    std::vector<std::shared_ptr<shared::ISharedLogicSignal>> signals;
    // Must precede the loop, which dereferences the list; a null list gives an empty result.
    if (batch.commandsList.IsNull()) return signals;
    for (const auto& command : *batch.commandsList) {
        auto envelope = shared::Serializer::Deserialize<S::CommandContainer>(*command->SerializedCommandData);
        // The id tells which record the payload holds, so it is checked before decoding. Skipped
        // commands leave no gap: routed ones at 0 and 2 land at 0 and 1.
        if (envelope->CommandId != backend::SharedLogicCommand::SignalsRouterModule::ProcessSignalCode)
            continue;
        signals.push_back(
            shared::Serializer::Deserialize<S::SignalsRouterModule_ProcessSignal>(*envelope->CommandData)
                ->signal);
    }
    return signals;
}

}  // namespace fox::app::testing
