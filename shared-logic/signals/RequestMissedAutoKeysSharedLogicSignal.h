#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Asks the keys module for the automatic keys missed while the game was closed.
class RequestMissedAutoKeysSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(RequestMissedAutoKeysSharedLogicSignal, "RequestMissedAutoKeysSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    FOX_SIGNAL(RequestMissedAutoKeysSharedLogicSignal)
};

}  // namespace fox::shared
