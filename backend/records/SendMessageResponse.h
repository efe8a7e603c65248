#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Whether a message was sent.
class SendMessageResponse : public rt::Object {
    FOX_CLASS(SendMessageResponse, "S.SendMessageResponse", rt::Object)
public:
    bool MessageSent = false;
    FOX_RECORD(SendMessageResponse, FOX_KEY(1, MessageSent))
};

}  // namespace fox::S
