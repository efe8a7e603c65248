#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared {

// The state of a module that keeps nothing (written as an empty array).
class EmptyState : public rt::Object {
    FOX_CLASS(EmptyState, "CorvidLib.SharedLogicBase.EmptyState", rt::Object)
public:
    FOX_RECORD(EmptyState)
};

}  // namespace fox::shared
