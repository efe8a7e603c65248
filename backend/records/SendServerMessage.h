#pragma once

#include <memory>

#include "backend/records/ServerMessage.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Sends a message to the inbox.
class SendServerMessage : public rt::Object {
    FOX_CLASS(SendServerMessage, "S.SendServerMessage", rt::Object)
public:
    std::shared_ptr<S::ServerMessage> Message;
    FOX_RECORD(SendServerMessage, FOX_KEY(1, Message))
};

}  // namespace fox::S
