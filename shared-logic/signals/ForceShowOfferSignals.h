/*
 * Carries the name of one offer to the shared rules and has its own console name.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Developer signal: shows an offer now.
class ForceShowOfferSignals : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(ForceShowOfferSignals, "ForceShowOfferSignals", rt::Object, ISharedLogicSignal)
public:
    static inline const ConsoleCommandAttribute Console{"offer_show"};

    // Nullable, so a signal without an offer name is possible and differs from one whose name is
    // empty.
    rt::Nullable<std::string> OfferName;
    FOX_SIGNAL(ForceShowOfferSignals, FOX_ARG(0, OfferName))
};

}  // namespace fox::shared
