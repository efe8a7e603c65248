#pragma once

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Developer command: let the match run on.
class PlayForeverSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(PlayForeverSignal, "GameServerProtocol.Sources.Signals.PlayForeverSignal", rt::Object,
              INetworkSignal)
public:
    FOX_RECORD(PlayForeverSignal)
};

}  // namespace fox::matchnet::protocol
