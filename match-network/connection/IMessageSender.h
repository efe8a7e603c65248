#pragma once

#include <memory>
#include <vector>

#include "core/di/ObjectPtr.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// The one way battle code sends network signals.
class IMessageSender {
    FOX_INTERFACE(IMessageSender, "IMessageSender")
public:
    // `type` is the signals' declared type, for the texts.
    virtual void SendNetworkSignals(bool reliable, bool localSendBack,
                                    const std::vector<core::ObjectPtr>& data, const rt::Type& type) = 0;

    template <class T>
    void SendNetworkSignal(bool reliable, bool localSendBack, const std::vector<std::shared_ptr<T>>& data) {
        std::vector<core::ObjectPtr> signals(data.begin(), data.end());
        SendNetworkSignals(reliable, localSendBack, signals, rt::TypeOf<T>());
    }
    template <class T>
    void SendNetworkSignal(const std::shared_ptr<T>& signal, bool reliable = true,
                           bool localSendBack = false) {
        SendNetworkSignals(reliable, localSendBack, {signal}, rt::TypeOf<T>());
    }
};

// Fired when the match link's sender exists.
struct MessageSenderCreatedSignal {
    FOX_STRUCT(MessageSenderCreatedSignal, "MessageSenderCreatedSignal")
    std::shared_ptr<IMessageSender> Sender;
};

// A network signal the developer console sends: to the server and fired locally.
struct DevSendNetworkSignal {
    FOX_STRUCT(DevSendNetworkSignal, "DevSendNetworkSignal")
    core::ObjectPtr SignalForSend;
};

}  // namespace fox::matchnet
