#pragma once

#include <memory>
#include <utility>

#include "core/di/ObjectPtr.h"
#include "core/signals/SignalBus.h"
#include "devtools/console/ConsoleCommands.h"
#include "runtime/Object.h"

namespace fox::devtools {

// Delivers one signal the console made.
class IDevSender {
    FOX_INTERFACE(IDevSender, "Common.Features.DevGameConsole.IDevSender")
public:
    virtual void Send() = 0;
};

// A signal that cannot be made from text itself stands in for the one to deliver.
class IDevSignal {
    FOX_INTERFACE(IDevSignal, "Common.Features.DevGameConsole.IDevSignal")
public:
    virtual core::ObjectPtr GetContentSignal() const = 0;
};

// Fires a local signal on the bus by its run-time type.
class DevLocalSender final : public rt::Object, public IDevSender {
    FOX_CLASS(DevLocalSender, "Common.Features.DevGameConsole.DevLocalSender", rt::Object, IDevSender)
public:
    DevLocalSender(std::shared_ptr<core::SignalBus> bus, ConsoleSignalPtr signal)
        : _SignalBus(std::move(bus)), _SignalForSend(std::move(signal)) {}
    void Send() override { _SignalForSend->Fire(*_SignalBus); }

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    ConsoleSignalPtr _SignalForSend;
};

// Hands a network signal to the match connection, which sends it to the match room.
class DevNetworkSender final : public rt::Object, public IDevSender {
    FOX_CLASS(DevNetworkSender, "Common.Features.DevGameConsole.DevNetworkSender", rt::Object, IDevSender)
public:
    DevNetworkSender(std::shared_ptr<core::SignalBus> bus, core::ObjectPtr signal)
        : _SignalBus(std::move(bus)), _SignalFoSend(std::move(signal)) {}
    void Send() override;

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    core::ObjectPtr _SignalFoSend;
};

class DevSignalSenderFactory final : public rt::Object {
    FOX_CLASS(DevSignalSenderFactory, "Common.Features.DevGameConsole.DevSignalSenderFactory", rt::Object)
public:
    explicit DevSignalSenderFactory(std::shared_ptr<core::SignalBus> bus) : _SignalBus(std::move(bus)) {}
    // The sender of a made signal: a wrapper's content in its place; a local signal goes on the bus, a
    // network signal to the match server. A wrapper without content, or with content of neither kind,
    // is std::invalid_argument ("{0} isn't valid type").
    std::shared_ptr<IDevSender> GetSender(const ConsoleSignalPtr& signal) const;

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
};

}  // namespace fox::devtools
