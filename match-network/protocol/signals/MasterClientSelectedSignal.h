/*
 * Signals by its type alone that a master client was selected.
 */
#pragma once

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A master client was selected.
class MasterClientSelectedSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(MasterClientSelectedSignal, "GameServerProtocol.MasterClientSelectedSignal", rt::Object,
              INetworkSignal)
public:
    // The record has no fields, so a receiver cannot learn from it which client was selected.
    FOX_RECORD(MasterClientSelectedSignal)
};

}  // namespace fox::matchnet::protocol
