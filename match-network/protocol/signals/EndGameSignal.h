/*
 * Pairs an optional winning team with an optional end reason, under the same two keys as
 * GameEndSignal, but without the INetworkSignal base.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "core/signals/ISignal.h"
#include "match-network/protocol/snapshots/GameEndReason.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Local: raised on the bus when the match ends.
struct EndGameSignal : core::ISignal {
    FOX_STRUCT(EndGameSignal, "GameServerProtocol.Sources.Signals.EndGameSignal")
public:
    EndGameSignal() = default;
    EndGameSignal(std::optional<std::int32_t> winnerTeamIndex, std::optional<GameEndReason> endReason)
        : WinnerTeamIndex(winnerTeamIndex), EndReason(endReason) {}

    // Empty differs from 0: a value of 0 is a team index, while an empty optional names no team.
    std::optional<std::int32_t> WinnerTeamIndex;
    std::optional<GameEndReason> EndReason;
    FOX_RECORD(EndGameSignal, FOX_KEY(0, WinnerTeamIndex), FOX_KEY(1, EndReason))
};

}  // namespace fox::matchnet::protocol
