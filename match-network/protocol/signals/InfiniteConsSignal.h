/*
 * Carries no fields, so the signal's type is the whole command.
 */
#pragma once

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Developer command: toggles unlimited consumables.
class InfiniteConsSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(InfiniteConsSignal, "GameServerProtocol.Sources.Signals.InfiniteConsSignal", rt::Object,
              INetworkSignal)
public:
    // With no value on the record, the signal cannot say whether it means on or off.
    FOX_RECORD(InfiniteConsSignal)
};

}  // namespace fox::matchnet::protocol
