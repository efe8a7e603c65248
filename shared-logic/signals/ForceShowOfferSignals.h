#pragma once

#include <string>
#include <utility>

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
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<rt::Nullable<std::string>>>;

    ForceShowOfferSignals() = default;
    explicit ForceShowOfferSignals(rt::Nullable<std::string> offerName) : OfferName(std::move(offerName)) {}

    rt::Nullable<std::string> OfferName;
    FOX_RECORD(ForceShowOfferSignals, FOX_KEY(0, OfferName))
};

}  // namespace fox::shared
