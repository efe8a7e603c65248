/*
 * Gathers the fields that PointCaptureModeSnapshot and TeamDeathMatchModeSnapshot inherit, so that
 * code handling either mode can work on one base. It is a plain class with no runtime type or
 * record of its own. A field added here is therefore not part of either record until both derived
 * classes give it a key.
 */
#pragma once

#include <memory>
#include <vector>

#include "match-network/protocol/snapshots/ConsumableSnapshotData.h"
#include "match-network/protocol/snapshots/DamageProtectionDataSnapshot.h"
#include "match-network/protocol/snapshots/DamageableDataSnapshot.h"
#include "match-network/protocol/snapshots/EquipmentSnapshotData.h"
#include "match-network/protocol/snapshots/EventSnapshotData.h"
#include "match-network/protocol/snapshots/GameStateSnapshot.h"
#include "match-network/protocol/snapshots/RatingDataSnapshot.h"
#include "match-network/protocol/snapshots/SpawnableDataSnapshot.h"
#include "match-network/protocol/snapshots/StatisticsDataSnapshot.h"
#include "match-network/protocol/snapshots/TeamPointsSnapshot.h"
#include "match-network/protocol/snapshots/TimeSnapshot.h"
#include "runtime/Nullable.h"

namespace fox::matchnet::protocol {

// What the control-point and the team deathmatch snapshots share (each lists its own keys): every
// field optional, so that a difference leaves what it does not carry unchanged.
class ModeSnapshotLists {
public:
    // A null list is different from an empty one: null carries nothing about these units, while an
    // empty list is a value that is present.
    rt::Nullable<std::vector<std::shared_ptr<DamageableDataSnapshot>>> DamageableSnapshots;
    rt::Nullable<std::vector<std::shared_ptr<TeamPointsSnapshot>>> TeamPointsSnapshots;
    // The member takes the name of its class, so the type is written with its namespace; the same
    // holds for TimeSnapshot below. Null means that the snapshot carries no game state.
    std::shared_ptr<fox::matchnet::protocol::GameStateSnapshot> GameStateSnapshot;
    rt::Nullable<std::vector<std::shared_ptr<SpawnableDataSnapshot>>> SpawnableSnapshots;
    std::shared_ptr<fox::matchnet::protocol::TimeSnapshot> TimeSnapshot;
    rt::Nullable<std::vector<std::shared_ptr<ConsumableSnapshotData>>> ConsumableSnapshot;
    rt::Nullable<std::vector<std::shared_ptr<StatisticsDataSnapshot>>> StatisticsSnapshot;
    rt::Nullable<std::vector<std::shared_ptr<EquipmentSnapshotData>>> EquipmentSnapshot;
    rt::Nullable<std::vector<std::shared_ptr<EventSnapshotData>>> EventSnapshot;
    rt::Nullable<std::vector<std::shared_ptr<RatingDataSnapshot>>> RatingDataSnapshots;
    rt::Nullable<std::vector<std::shared_ptr<DamageProtectionDataSnapshot>>> DamageProtectionDataSnapshots;
};

}  // namespace fox::matchnet::protocol
