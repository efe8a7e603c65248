#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Developer signal: hides every offer.
class ForceHideAllOfferSignals : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(ForceHideAllOfferSignals, "ForceHideAllOfferSignals", rt::Object, ISharedLogicSignal)
public:
    static inline const ConsoleCommandAttribute Console{"offer_clear"};
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<>>;

    ForceHideAllOfferSignals() = default;
    FOX_RECORD(ForceHideAllOfferSignals)
};

}  // namespace fox::shared
