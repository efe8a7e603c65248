/*
 * Has no data fields, so its arrival is the whole message to the shared rules.
 */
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
    // Belongs to the class, so the name can be read without creating a signal.
    static inline const ConsoleCommandAttribute Console{"offer_clear"};

    FOX_SIGNAL(ForceHideAllOfferSignals)
};

}  // namespace fox::shared
