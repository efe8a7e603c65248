#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Reset of the player's state (no fields).
class ResetRequest : public rt::Object {
    FOX_CLASS(ResetRequest, "S.ResetRequest", rt::Object)
public:
    FOX_RECORD(ResetRequest)
};

}  // namespace fox::S
