#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "match-network/connection/IMessageProcessor.h"
#include "match-network/connection/MessageHandler.h"

namespace fox::matchnet {

// Hands each message to the one handler of its type, made on first use and injected by the container.
// The handlers are listed in one table (the phone has none).
class MessageHandlerProcessor final : public rt::Object, public IMessageProcessor {
    FOX_CLASS(MessageHandlerProcessor, "GameServerProtocol.MessageHandlerProcessor", rt::Object,
              IMessageProcessor)
    FOX_DEPENDENCIES(MessageHandlerProcessor, FOX_DEPENDENCY(_Container))

public:
    struct HandlerEntry {
        const rt::Type* messageType;
        const rt::Type* handlerType;
        std::function<std::shared_ptr<MessageHandlerWrapper>()> make;
    };
    template <class THandler>
    static HandlerEntry Entry() {
        return {&rt::TypeOf<typename THandler::MessageType>(), &rt::TypeOf<THandler>(),
                [] { return std::make_shared<THandler>(); }};
    }
    // Every handler of the program.
    static std::vector<HandlerEntry> Handlers();

    MessageHandlerProcessor() { GenerateMessagesHandlersMap(Handlers()); }
    explicit MessageHandlerProcessor(const std::vector<HandlerEntry>& handlers) {
        GenerateMessagesHandlersMap(handlers);
    }

    // std::logic_error when two handlers take one message type.
    void GenerateMessagesHandlersMap(const std::vector<HandlerEntry>& handlers);
    void ProcessMessage(const rt::Type* messageType, const core::ObjectPtr& messageData,
                        const MessageHeader& header) override;

private:
    std::shared_ptr<core::Container> _Container;
    std::map<const rt::Type*, HandlerEntry> _MessagesHandlersMap;
    std::map<const rt::Type*, std::shared_ptr<MessageHandlerWrapper>> _HandlersCache;
};

}  // namespace fox::matchnet
