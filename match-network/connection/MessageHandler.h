/*
 * Lets handlers of different message types be stored and called through one untyped base, with the
 * cast to the concrete type done in the template.
 */
#pragma once

#include <memory>

#include "core/di/ObjectPtr.h"
#include "match-network/connection/MessageHeader.h"
#include "runtime/Object.h"

namespace fox::matchnet {

class MessageHandlerWrapper : public rt::Object {
    FOX_CLASS(MessageHandlerWrapper, "GameServerProtocol.MessageHandlerWrapper", rt::Object)
public:
    virtual void MessageObjectReceived(const core::ObjectPtr& concreteMessage,
                                       const MessageHeader& message) = 0;
};

// A handler of messages of type T; a message of another type arrives as null.
template <class T>
class MessageHandler : public MessageHandlerWrapper {
public:
    using MessageType = T;
    void MessageObjectReceived(const core::ObjectPtr& concreteMessage, const MessageHeader& header) override {
        MessageReceived(std::dynamic_pointer_cast<T>(concreteMessage), header);
    }
    // Implementations must check for null: a message that is null or of the wrong type still leads
    // to this call, with its header.
    virtual void MessageReceived(const std::shared_ptr<T>& message, const MessageHeader& header) = 0;
};

}  // namespace fox::matchnet
