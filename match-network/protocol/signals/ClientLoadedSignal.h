/*
 * Says by its arrival alone that a client has finished loading: the record has no keys, so its
 * class is the whole message.
 */
#pragma once

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// This client has loaded the battle.
class ClientLoadedSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(ClientLoadedSignal, "GameServerProtocol.ClientLoadedSignal", rt::Object, INetworkSignal)
public:
    FOX_RECORD(ClientLoadedSignal)
};

}  // namespace fox::matchnet::protocol
