/*
 * Carries the progress of a match, from loading to its end, as a record of optional fields, with a
 * text form defined in SnapshotRecords.cpp.
 */
#pragma once

#include <optional>
#include <string>

#include "match-network/protocol/snapshots/EndGame.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The phase of the match.
class GameStateSnapshot : public rt::Object {
    FOX_CLASS(GameStateSnapshot, "GameServerProtocol.Sources.Snapshots.GameStateSnapshot", rt::Object)
public:
    GameStateSnapshot() = default;

    std::optional<bool> ClientsLoaded;
    std::optional<bool> SceneConfigsReceived;
    std::optional<bool> GameStarted;
    // Empty means that no end is carried, while a present EndGame may still have both its own
    // fields empty.
    std::optional<fox::matchnet::protocol::EndGame> EndGame;

    std::string ToString() const override;
    FOX_RECORD(GameStateSnapshot, FOX_KEY(0, ClientsLoaded), FOX_KEY(1, SceneConfigsReceived),
               FOX_KEY(2, GameStarted), FOX_KEY(3, EndGame))
};

}  // namespace fox::matchnet::protocol
