/*
 * Combines the shared snapshot lists with control points to form the record of a control-point
 * match.
 */
#pragma once

#include <memory>
#include <vector>

#include "match-network/protocol/snapshots/ControlPointSnapshot.h"
#include "match-network/protocol/snapshots/ISnapshot.h"
#include "match-network/protocol/snapshots/ModeSnapshotLists.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The snapshot of a control-point match.
class PointCaptureModeSnapshot : public rt::Object, public ISnapshot, public ModeSnapshotLists {
    // ModeSnapshotLists is left out of the listed bases because it declares no runtime type.
    FOX_CLASS(PointCaptureModeSnapshot, "FoxglovePlugin.Services.Synchronization.PointCaptureModeSnapshot",
              rt::Object, ISnapshot)
public:
    PointCaptureModeSnapshot() = default;

    rt::Nullable<std::vector<std::shared_ptr<ControlPointSnapshot>>> ControlPoints;
    // ControlPoints takes key 0, so each shared field sits one key higher than in
    // TeamDeathMatchModeSnapshot: DamageableSnapshots is 1 here and 0 there,
    // DamageProtectionDataSnapshots 11 here and 10 there. The two key lists are not
    // interchangeable.
    FOX_RECORD(PointCaptureModeSnapshot, FOX_KEY(0, ControlPoints), FOX_KEY(1, DamageableSnapshots),
               FOX_KEY(2, TeamPointsSnapshots), FOX_KEY(3, GameStateSnapshot), FOX_KEY(4, SpawnableSnapshots),
               FOX_KEY(5, TimeSnapshot), FOX_KEY(6, ConsumableSnapshot), FOX_KEY(7, StatisticsSnapshot),
               FOX_KEY(8, EquipmentSnapshot), FOX_KEY(9, EventSnapshot), FOX_KEY(10, RatingDataSnapshots),
               FOX_KEY(11, DamageProtectionDataSnapshots))
};

}  // namespace fox::matchnet::protocol
