/*
 * Reports to the shared rules which currency fell short, without the amount that was missing.
 */
#pragma once

#include <string>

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
    // Can be null, so a reader has to check it before using the id.
    rt::Nullable<std::string> CurrencyId;
    FOX_SIGNAL(NotEnoughCurrencySharedLogicSignal, FOX_ARG(0, CurrencyId))
};

}  // namespace fox::shared
