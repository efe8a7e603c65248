/*
 * Hands the statistics of one match to the shared rules as a shared object.
 */
#pragma once

#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/records/MatchStatistic.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// The player's statistics of a finished match.
class EndGamePlayerStatisticSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(EndGamePlayerStatisticSharedLogicSignal, "EndGamePlayerStatisticSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    // Starts as null, not as empty statistics, so the sender has to attach an object, which the
    // signal then keeps alive.
    std::shared_ptr<shared::MatchStatistic> MatchStatistic;
    FOX_SIGNAL(EndGamePlayerStatisticSharedLogicSignal, FOX_KEY(0, MatchStatistic))
};

}  // namespace fox::shared
