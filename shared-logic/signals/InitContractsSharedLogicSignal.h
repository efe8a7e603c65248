#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Asks the contract module to set its slots up.
class InitContractsSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(InitContractsSharedLogicSignal, "InitContractsSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    FOX_SIGNAL(InitContractsSharedLogicSignal)
};

}  // namespace fox::shared
