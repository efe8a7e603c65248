/*
 * Takes one decoded message with its run-time type and header, and leaves finding the right
 * handler to the implementation.
 */
#pragma once

#include "core/di/ObjectPtr.h"
#include "match-network/connection/MessageHeader.h"
#include "runtime/Object.h"

namespace fox::matchnet {

class IMessageProcessor {
    FOX_INTERFACE(IMessageProcessor, "GameServerProtocol.IMessageProcessor")
public:
    virtual void ProcessMessage(const rt::Type* messageType, const core::ObjectPtr& messageData,
                                const MessageHeader& header) = 0;
};

}  // namespace fox::matchnet
