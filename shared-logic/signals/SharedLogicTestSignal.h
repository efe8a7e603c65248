#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Checks that signals reach the rules; the router only logs it.
class SharedLogicTestSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(SharedLogicTestSignal, "SharedLogicTestSignal", rt::Object, ISharedLogicSignal)
public:
    rt::Nullable<std::string> String;
    FOX_SIGNAL(SharedLogicTestSignal, FOX_ARG(0, String))
};

}  // namespace fox::shared
