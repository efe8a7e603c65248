/*
 * Fires one item-count signal with a change of zero, so its handlers run without altering an
 * amount. LoadNextPart does this on its first call and ignores later ones.
 */
#include "match-network/prewarm/processors/SharedLogicPreWarmProcessor.h"

#include <string>

#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::matchnet {

void SharedLogicPreWarmProcessor::LoadAll() {
    // Without a bus nothing is fired, but the processor still counts as loaded.
    if (_SignalBus) {
        // "CURRENCY_SOFT": the soft currency (CurrencyType 3).
        _SignalBus->FireSignal(
            std::make_shared<shared::ChangeItemCountSharedLogicSignal>(std::string("CURRENCY_SOFT"), 0));
    }
    LoadedFlag = true;
}

void SharedLogicPreWarmProcessor::LoadNextPart() {
    if (CurrentState != 0) return;
    LoadAll();
    ++CurrentState;
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::SharedLogicPreWarmProcessor)
