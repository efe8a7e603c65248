#pragma once

#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"

namespace fox::S {

// Hands a rules signal to the rules, which fire it on their own bus.
class SignalsRouterModule_ProcessSignal : public rt::Object {
    FOX_CLASS(SignalsRouterModule_ProcessSignal, "S.SignalsRouterModule_ProcessSignal", rt::Object)
public:
    std::shared_ptr<shared::ISharedLogicSignal> signal;
    FOX_RECORD(SignalsRouterModule_ProcessSignal, FOX_KEY(1, signal))
};

}  // namespace fox::S
