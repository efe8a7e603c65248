#pragma once

#include <string>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// The player lacked a currency for a purchase.
class NotEnoughCurrencySharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(NotEnoughCurrencySharedLogicSignal, "NotEnoughCurrencySharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<rt::Nullable<std::string>>>;

    NotEnoughCurrencySharedLogicSignal() = default;
    explicit NotEnoughCurrencySharedLogicSignal(rt::Nullable<std::string> currencyId)
        : CurrencyId(std::move(currencyId)) {}

    rt::Nullable<std::string> CurrencyId;
    FOX_RECORD(NotEnoughCurrencySharedLogicSignal, FOX_KEY(0, CurrencyId))
};

}  // namespace fox::shared
