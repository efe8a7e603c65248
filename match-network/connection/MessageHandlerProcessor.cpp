/*
 * Routes each message to the handler registered for its exact type, making handlers on first use
 * and keeping them for later messages.
 */
#include "match-network/connection/MessageHandlerProcessor.h"

#include <exception>
#include <stdexcept>

namespace fox::matchnet {

std::vector<MessageHandlerProcessor::HandlerEntry> MessageHandlerProcessor::Handlers() {
    return {};
}

// Replaces the whole map; a second handler for one message type throws.
void MessageHandlerProcessor::GenerateMessagesHandlersMap(const std::vector<HandlerEntry>& handlers) {
    _MessagesHandlersMap.clear();
    for (const HandlerEntry& e : handlers) {
        if (!_MessagesHandlersMap.emplace(e.messageType, e).second)
            throw std::logic_error("two handlers of " + e.messageType->FullName());
    }
}

void MessageHandlerProcessor::ProcessMessage(const rt::Type* messageType, const core::ObjectPtr& messageData,
                                             const MessageHeader& header) {
    auto entry = _MessagesHandlersMap.find(messageType);
    // A message type without a handler is ignored silently.
    if (entry == _MessagesHandlersMap.end()) return;
    // Cached by handler type, not message type, so two message types naming the same handler type
    // share one instance.
    auto& handler = _HandlersCache[entry->second.handlerType];
    if (!handler) {
        handler = entry->second.make();
        try {
            if (_Container) _Container->BuildUp(*entry->second.handlerType, *handler);
        } catch (const std::exception&) {
            return;  // an injection failure drops the message
        }
    }
    handler->MessageObjectReceived(messageData, header);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::MessageHandlerProcessor)
