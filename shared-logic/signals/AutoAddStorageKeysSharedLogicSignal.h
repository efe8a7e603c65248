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
    FOX_SIGNAL(AutoAddStorageKeysSharedLogicSignal)
};

}  // namespace fox::shared
