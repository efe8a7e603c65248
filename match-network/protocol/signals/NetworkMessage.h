/*
 * Wraps any network signal in a record with one field, so that the serializer always starts from
 * the same concrete type.
 */
#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The envelope of one in-match network signal.
class NetworkMessage : public rt::Object {
    FOX_CLASS(NetworkMessage, "GameServerProtocol.Sources.Signals.NetworkMessage", rt::Object)
public:
    NetworkMessage() = default;
    // In the initializer the outer name is the field and the inner one the parameter.
    explicit NetworkMessage(std::shared_ptr<INetworkSignal> signal) : signal(std::move(signal)) {}

    std::shared_ptr<INetworkSignal> signal;
    FOX_RECORD(NetworkMessage, FOX_KEY(0, signal))
};

}  // namespace fox::matchnet::protocol
