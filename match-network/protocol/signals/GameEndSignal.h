/*
 * Reports the match result both as a network signal and as a bus signal, since it derives from
 * both markers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/signals/ISignal.h"
#include "match-network/protocol/ConstructedRecord.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "match-network/protocol/snapshots/GameEndReason.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The match has ended.
class GameEndSignal : public rt::Object, public INetworkSignal, public core::ISignal {
    FOX_CLASS(GameEndSignal, "GameServerProtocol.GameEndSignal", rt::Object, INetworkSignal, core::ISignal)
public:
    // The two values are independent: either may be empty, so a reason can be given without a
    // winning team.
    GameEndSignal(std::optional<std::int32_t> winnerTeamIndex, std::optional<GameEndReason> endReason)
        : WinnerTeamIndex(winnerTeamIndex), EndReason(endReason) {}
    FOX_BLANK_CONSTRUCTED(GameEndSignal)

    std::optional<std::int32_t> WinnerTeamIndex;
    std::optional<GameEndReason> EndReason;

protected:
    // Protected, so ordinary code has to pass both values, even when they are empty.
    GameEndSignal() = default;

    FOX_RECORD(GameEndSignal, FOX_KEY(0, WinnerTeamIndex), FOX_KEY(1, EndReason))
};

}  // namespace fox::matchnet::protocol
