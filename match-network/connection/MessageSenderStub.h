#pragma once

#include <vector>

#include "core/logging/ILogger.h"
#include "match-network/connection/IMessageSender.h"

namespace fox::matchnet {

// The sender of offline play: nothing leaves.
class MessageSenderStub final : public rt::Object, public IMessageSender {
    FOX_CLASS(MessageSenderStub, "MessageSenderStub", rt::Object, IMessageSender)
public:
    void SendNetworkSignals(bool, bool, const std::vector<core::ObjectPtr>&, const rt::Type&) override {}
    // Logs "can't send {0} in offline mode" with the message's type name.
    void SendMessage(const rt::Type& type, bool reliable);
    template <class T>
    void SendMessage(const T&, bool reliable = true) {
        SendMessage(rt::TypeOf<T>(), reliable);
    }
};

}  // namespace fox::matchnet
