/*
 * Announces that the clients have all loaded, with the time stamp that goes with it;
 * ClientLoadedSignal, which differs by one letter, speaks for a single client.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Local: a snapshot shows that all clients have loaded.
class ClientsLoadedSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(ClientsLoadedSignal, "GameServerProtocol.ClientsLoadedSignal", rt::Object, INetworkSignal)
public:
    ClientsLoadedSignal() = default;
    explicit ClientsLoadedSignal(std::int32_t timestamp) : Timestamp(timestamp) {}

    // Stays 0 when the signal is built without an argument.
    std::int32_t Timestamp = 0;
    FOX_RECORD(ClientsLoadedSignal, FOX_KEY(0, Timestamp))
};

}  // namespace fox::matchnet::protocol
