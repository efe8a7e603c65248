#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Whether an inbox message was sent.
class SendServerMessageResponse : public rt::Object {
    FOX_CLASS(SendServerMessageResponse, "S.SendServerMessageResponse", rt::Object)
public:
    bool MessageSent = false;
    FOX_RECORD(SendServerMessageResponse, FOX_KEY(1, MessageSent))
};

}  // namespace fox::S
