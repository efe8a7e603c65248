/*
 * Carries an item id and a signed amount to the shared rules, under three alternative console
 * names.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Changes the count of an item (a spend when Amount is negative).
class ChangeItemCountSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(ChangeItemCountSharedLogicSignal, "ChangeItemCountSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    static inline const ConsoleCommandAttribute Console{"item_count", "ic", "change_item_count"};

    rt::Nullable<std::string> Id;
    // The sign gives the direction, so one signal class covers both gains and spends.
    std::int32_t Amount = 0;

    // Zero is not an add: 5 gives true, 0 and -5 give false.
    bool IsAdd() const { return Amount > 0; }
    FOX_SIGNAL(ChangeItemCountSharedLogicSignal, FOX_ARG(0, Id), FOX_ARG(1, Amount))
};

}  // namespace fox::shared
