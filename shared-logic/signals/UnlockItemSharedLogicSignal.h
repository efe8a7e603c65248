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

// Unlocks an item.
class UnlockItemSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(UnlockItemSharedLogicSignal, "UnlockItemSharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    static inline const ConsoleCommandAttribute Console{"unlock_item"};
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<rt::Nullable<std::string>>>;

    UnlockItemSharedLogicSignal() = default;
    explicit UnlockItemSharedLogicSignal(rt::Nullable<std::string> itemId) : ItemId(std::move(itemId)) {}

    rt::Nullable<std::string> ItemId;
    FOX_RECORD(UnlockItemSharedLogicSignal, FOX_KEY(0, ItemId))
};

}  // namespace fox::shared
