#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared {

// The signals router keeps nothing of its own.
class SignalsRouterModuleState : public rt::Object {
    FOX_CLASS(SignalsRouterModuleState, "CorvidLib.SharedLogic.Modules.SignalsRouterModuleState", rt::Object)
public:
    FOX_RECORD(SignalsRouterModuleState)
};

}  // namespace fox::shared
