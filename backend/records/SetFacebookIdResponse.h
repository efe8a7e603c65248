#pragma once

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Result of binding a social account to the player.
class SetFacebookIdResponse : public rt::Object {
    FOX_CLASS(SetFacebookIdResponse, "S.SetFacebookIdResponse", rt::Object)
public:
    bool Success = false;
    rt::Nullable<rt::Bytes> NewPlayerId;
    FOX_RECORD(SetFacebookIdResponse, FOX_KEY(1, Success), FOX_KEY(2, NewPlayerId))
};

}  // namespace fox::S
