#pragma once

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Replaces the player's state on the back-end.
class ReplaceStateRequest : public rt::Object {
    FOX_CLASS(ReplaceStateRequest, "S.ReplaceStateRequest", rt::Object)
public:
    rt::Nullable<rt::Bytes> State;
    FOX_RECORD(ReplaceStateRequest, FOX_KEY(1, State))
};

}  // namespace fox::S
