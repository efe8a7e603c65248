#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Asks the keys module to add the storage keys that are due by time.
class AutoAddStorageKeysSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(AutoAddStorageKeysSharedLogicSignal, "AutoAddStorageKeysSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<>>;

    AutoAddStorageKeysSharedLogicSignal() = default;
    FOX_RECORD(AutoAddStorageKeysSharedLogicSignal)
};

}  // namespace fox::shared
