/*
 * Chooses how a signal made by the console is delivered. GetSender looks inside a wrapper, tests
 * the kind of its content and returns a matching sender. Nothing is delivered until the caller
 * runs Send on the result.
 */
#include "devtools/console/DevSignalSenders.h"

#include <stdexcept>

#include "core/signals/ISignal.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "runtime/Format.h"

namespace fox::devtools {

void DevNetworkSender::Send() {
    _SignalBus->FireSignal(matchnet::DevSendNetworkSignal{_SignalFoSend});
}

std::shared_ptr<IDevSender> DevSignalSenderFactory::GetSender(const ConsoleSignalPtr& signal) const {
    if (!signal) throw std::invalid_argument("no signal to send");
    const core::ObjectPtr object = signal->Object();
    const auto* wrapper = object ? dynamic_cast<const IDevSignal*>(object.get()) : nullptr;
    // A signal that is no wrapper, or that has no object, is fired as it stands, with no check of
    // its kind.
    if (!wrapper) return std::make_shared<DevLocalSender>(_SignalBus, signal);
    core::ObjectPtr content = wrapper->GetContentSignal();
    if (!content) throw std::invalid_argument(signal->Type().FullName() + " has no content signal");
    const rt::Type& type = content->GetType();
    // The local kind is tested first, so content of both kinds goes on the bus.
    if (rt::TypeOf<core::ISignal>().IsAssignableFrom(type))
        return std::make_shared<DevLocalSender>(_SignalBus, std::make_shared<ObjectConsoleSignal>(content));
    if (rt::TypeOf<matchnet::protocol::INetworkSignal>().IsAssignableFrom(type))
        return std::make_shared<DevNetworkSender>(_SignalBus, content);
    throw std::invalid_argument(rt::Format("{0} isn't valid type", type.FullName()));
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::DevLocalSender)
FOX_TYPE(fox::devtools::DevNetworkSender)
FOX_TYPE(fox::devtools::DevSignalSenderFactory)
FOX_TYPE(fox::devtools::IDevSender)
FOX_TYPE(fox::devtools::IDevSignal)
