#pragma once

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Developer command: end the match at once.
class ForceEndGameSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(ForceEndGameSignal, "GameServerProtocol.Sources.Signals.ForceEndGameSignal", rt::Object,
              INetworkSignal)
public:
    FOX_RECORD(ForceEndGameSignal)
};

}  // namespace fox::matchnet::protocol
