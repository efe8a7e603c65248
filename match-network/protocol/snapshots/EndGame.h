/*
 * Holds the outcome of a match as a small value type that GameStateSnapshot embeds as an optional.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "match-network/protocol/snapshots/GameEndReason.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Why the match ended and which team won.
struct EndGame {
    FOX_STRUCT(EndGame, "GameServerProtocol.Sources.Snapshots.EndGame")
public:
    EndGame() = default;
    EndGame(std::optional<fox::matchnet::protocol::GameEndReason> gameEndReason,
            std::optional<std::int32_t> winTeam)
        : GameEndReason(gameEndReason), WinTeam(winTeam) {}

    // The member has the same name as its enumeration, so inside the struct the type has to be
    // written with its namespace.
    std::optional<fox::matchnet::protocol::GameEndReason> GameEndReason;
    std::optional<std::int32_t> WinTeam;
    FOX_RECORD(EndGame, FOX_KEY(0, GameEndReason), FOX_KEY(1, WinTeam))
};

}  // namespace fox::matchnet::protocol
