#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Asks the shop module to set its tabs up.
class InitShopSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(InitShopSharedLogicSignal, "InitShopSharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    FOX_SIGNAL(InitShopSharedLogicSignal)
};

}  // namespace fox::shared
