/*
 * Carries a single number, the match length to switch to.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Developer command: a new length of the match.
class ChangeGameLengthSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(ChangeGameLengthSignal, "GameServerProtocol.Sources.Signals.ChangeGameLengthSignal", rt::Object,
              INetworkSignal)
public:
    ChangeGameLengthSignal() = default;
    // Explicit, so that a plain integer is not taken for a signal by accident. The value is stored
    // unchecked, zero and negative ones included.
    explicit ChangeGameLengthSignal(std::int32_t val) : NewGameTime(val) {}

    std::int32_t NewGameTime = 0;
    FOX_RECORD(ChangeGameLengthSignal, FOX_KEY(0, NewGameTime))
};

}  // namespace fox::matchnet::protocol
