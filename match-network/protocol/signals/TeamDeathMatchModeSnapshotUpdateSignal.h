/*
 * Carries a team deathmatch snapshot with its number and, for a difference, the number it builds
 * on. Receivers can read it through ISnapshotUpdate without knowing the game mode, and it travels
 * under signal key 32.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "match-network/protocol/signals/ISnapshotUpdate.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A whole snapshot, or a difference against SourceSnapshotId.
class TeamDeathMatchModeSnapshotUpdateSignal
    : public rt::Object,
      public INetworkSignal,
      public ISnapshotUpdate<fox::matchnet::protocol::TeamDeathMatchModeSnapshot> {
    FOX_CLASS(TeamDeathMatchModeSnapshotUpdateSignal,
              "GameServerProtocol.TeamDeathMatchModeSnapshotUpdateSignal", rt::Object, INetworkSignal,
              ISnapshotUpdate<fox::matchnet::protocol::TeamDeathMatchModeSnapshot>)
public:
    TeamDeathMatchModeSnapshotUpdateSignal() = default;

    std::shared_ptr<fox::matchnet::protocol::TeamDeathMatchModeSnapshot> TeamDeathMatchModeSnapshot;
    std::int32_t SnapshotId = 0;
    // Empty means a whole snapshot. With SnapshotId 12 and a source of 10, the content is a
    // difference that makes sense only on top of snapshot 10.
    std::optional<std::int32_t> SourceSnapshotId;

    // Hands out shared ownership of the same object, not a copy, so changes made through the
    // result show in this signal.
    std::shared_ptr<fox::matchnet::protocol::TeamDeathMatchModeSnapshot> SnapShot() const override {
        return TeamDeathMatchModeSnapshot;
    }
    std::int32_t GetSnapshotId() const override { return SnapshotId; }
    std::optional<std::int32_t> GetSourceSnapshotId() const override { return SourceSnapshotId; }
    FOX_RECORD(TeamDeathMatchModeSnapshotUpdateSignal, FOX_KEY(0, TeamDeathMatchModeSnapshot),
               FOX_KEY(1, SnapshotId), FOX_KEY(2, SourceSnapshotId))
};

}  // namespace fox::matchnet::protocol
