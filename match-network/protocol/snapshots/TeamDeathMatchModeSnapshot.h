/*
 * Forms the record of a team deathmatch entirely from the inherited shared lists, adding no field
 * of its own.
 */
#pragma once

#include "match-network/protocol/snapshots/ISnapshot.h"
#include "match-network/protocol/snapshots/ModeSnapshotLists.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The snapshot of a team deathmatch: the control-point snapshot without its control points.
class TeamDeathMatchModeSnapshot : public rt::Object, public ISnapshot, public ModeSnapshotLists {
    FOX_CLASS(TeamDeathMatchModeSnapshot,
              "FoxglovePlugin.Services.Synchronization.TeamDeathMatchModeSnapshot", rt::Object, ISnapshot)
public:
    TeamDeathMatchModeSnapshot() = default;

    // The shared fields start at key 0 here, whereas PointCaptureModeSnapshot gives that key to
    // its control points. GameStateSnapshot, for example, is key 2 here and key 3 there, so a
    // field added to the shared base needs a key in both lists.
    FOX_RECORD(TeamDeathMatchModeSnapshot, FOX_KEY(0, DamageableSnapshots), FOX_KEY(1, TeamPointsSnapshots),
               FOX_KEY(2, GameStateSnapshot), FOX_KEY(3, SpawnableSnapshots), FOX_KEY(4, TimeSnapshot),
               FOX_KEY(5, ConsumableSnapshot), FOX_KEY(6, StatisticsSnapshot), FOX_KEY(7, EquipmentSnapshot),
               FOX_KEY(8, EventSnapshot), FOX_KEY(9, RatingDataSnapshots),
               FOX_KEY(10, DamageProtectionDataSnapshots))
};

}  // namespace fox::matchnet::protocol
