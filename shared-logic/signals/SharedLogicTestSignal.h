#pragma once

#include <string>
#include <utility>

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
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<rt::Nullable<std::string>>>;

    SharedLogicTestSignal() = default;
    explicit SharedLogicTestSignal(rt::Nullable<std::string> string) : String(std::move(string)) {}

    rt::Nullable<std::string> String;
    FOX_RECORD(SharedLogicTestSignal, FOX_KEY(0, String))
};

}  // namespace fox::shared
