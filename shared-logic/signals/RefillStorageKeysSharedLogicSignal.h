#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Asks the keys module to refill the key storage.
class RefillStorageKeysSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(RefillStorageKeysSharedLogicSignal, "RefillStorageKeysSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    FOX_SIGNAL(RefillStorageKeysSharedLogicSignal)
};

}  // namespace fox::shared
