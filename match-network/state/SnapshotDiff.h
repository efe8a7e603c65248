#pragma once

#include <memory>
#include <vector>

#include "match-network/protocol/snapshots/ISnapshot.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "runtime/Nullable.h"

namespace fox::matchnet {

// Rebuilds a whole mode snapshot from a stored base and a difference, and the part of it that really
// changed. In a difference an absent value keeps the base's; the inputs are never changed.
class SnapshotDiff {
public:
    template <class T>
    using List = rt::Nullable<std::vector<std::shared_ptr<T>>>;

    // Null (and a null restored difference) for a base of neither mode type; a difference of another
    // type than its base is std::bad_cast.
    static std::shared_ptr<protocol::ISnapshot> GetSnapshotFromDiffBase(
        const std::shared_ptr<protocol::ISnapshot>& source, const std::shared_ptr<protocol::ISnapshot>& diff,
        std::shared_ptr<protocol::ISnapshot>& restoredDiff);

    static std::shared_ptr<protocol::PointCaptureModeSnapshot> GetSnapshotFromDiff(
        const protocol::PointCaptureModeSnapshot& source, const protocol::PointCaptureModeSnapshot& diff,
        std::shared_ptr<protocol::PointCaptureModeSnapshot>& restoredDiff);
    static std::shared_ptr<protocol::TeamDeathMatchModeSnapshot> GetSnapshotFromDiff(
        const protocol::TeamDeathMatchModeSnapshot& source, const protocol::TeamDeathMatchModeSnapshot& diff,
        std::shared_ptr<protocol::TeamDeathMatchModeSnapshot>& restoredDiff);

    static List<protocol::ControlPointSnapshot> ApplyListDiffControlPointSnapshot(
        const List<protocol::ControlPointSnapshot>& source, const List<protocol::ControlPointSnapshot>& diff,
        List<protocol::ControlPointSnapshot>& changedItems);
    static List<protocol::DamageableDataSnapshot> ApplyListDiffDamageableDataSnapshot(
        const List<protocol::DamageableDataSnapshot>& source,
        const List<protocol::DamageableDataSnapshot>& diff,
        List<protocol::DamageableDataSnapshot>& changedItems);
    static List<protocol::TeamPointsSnapshot> ApplyListDiffTeamPointsSnapshot(
        const List<protocol::TeamPointsSnapshot>& source, const List<protocol::TeamPointsSnapshot>& diff,
        List<protocol::TeamPointsSnapshot>& changedItems);
    static List<protocol::SpawnableDataSnapshot> ApplyListDiffSpawnableDataSnapshot(
        const List<protocol::SpawnableDataSnapshot>& source,
        const List<protocol::SpawnableDataSnapshot>& diff,
        List<protocol::SpawnableDataSnapshot>& changedItems);
    static List<protocol::ConsumableSnapshotData> ApplyListDiffConsumableSnapshotData(
        const List<protocol::ConsumableSnapshotData>& source,
        const List<protocol::ConsumableSnapshotData>& diff,
        List<protocol::ConsumableSnapshotData>& changedItems);
    static List<protocol::StatisticsDataSnapshot> ApplyListDiffStatisticsDataSnapshot(
        const List<protocol::StatisticsDataSnapshot>& source,
        const List<protocol::StatisticsDataSnapshot>& diff,
        List<protocol::StatisticsDataSnapshot>& changedItems);
    static List<protocol::EquipmentSnapshotData> ApplyListDiffEquipmentSnapshotData(
        const List<protocol::EquipmentSnapshotData>& source,
        const List<protocol::EquipmentSnapshotData>& diff,
        List<protocol::EquipmentSnapshotData>& changedItems);
    static List<protocol::EventSnapshotData> ApplyListDiffEventSnapshotData(
        const List<protocol::EventSnapshotData>& source, const List<protocol::EventSnapshotData>& diff,
        List<protocol::EventSnapshotData>& changedItems);
    static List<protocol::RatingDataSnapshot> ApplyListDiffRatingDataSnapshot(
        const List<protocol::RatingDataSnapshot>& source, const List<protocol::RatingDataSnapshot>& diff,
        List<protocol::RatingDataSnapshot>& changedItems);
    static List<protocol::DamageProtectionDataSnapshot> ApplyListDiffDamageProtectionDataSnapshot(
        const List<protocol::DamageProtectionDataSnapshot>& source,
        const List<protocol::DamageProtectionDataSnapshot>& diff,
        List<protocol::DamageProtectionDataSnapshot>& changedItems);

    static std::shared_ptr<protocol::ControlPointSnapshot> ApplyDiffControlPointSnapshot(
        const protocol::ControlPointSnapshot& source, const protocol::ControlPointSnapshot& diff,
        bool& changed);
    static std::shared_ptr<protocol::DamageableDataSnapshot> ApplyDiffDamageableDataSnapshot(
        const protocol::DamageableDataSnapshot& source, const protocol::DamageableDataSnapshot& diff,
        bool& changed);
    static std::shared_ptr<protocol::TeamPointsSnapshot> ApplyDiffTeamPointsSnapshot(
        const protocol::TeamPointsSnapshot& source, const protocol::TeamPointsSnapshot& diff, bool& changed);
    static std::shared_ptr<protocol::SpawnableDataSnapshot> ApplyDiffSpawnableDataSnapshot(
        const protocol::SpawnableDataSnapshot& source, const protocol::SpawnableDataSnapshot& diff,
        bool& changed);
    static std::shared_ptr<protocol::ConsumableSnapshotData> ApplyDiffConsumableSnapshotData(
        const protocol::ConsumableSnapshotData& source, const protocol::ConsumableSnapshotData& diff,
        bool& changed);
    static std::shared_ptr<protocol::StatisticsDataSnapshot> ApplyDiffStatisticsDataSnapshot(
        const protocol::StatisticsDataSnapshot& source, const protocol::StatisticsDataSnapshot& diff,
        bool& changed);
    static std::shared_ptr<protocol::EquipmentSnapshotData> ApplyDiffEquipmentSnapshotData(
        const protocol::EquipmentSnapshotData& source, const protocol::EquipmentSnapshotData& diff,
        bool& changed);
    static std::shared_ptr<protocol::EventSnapshotData> ApplyDiffEventSnapshotData(
        const protocol::EventSnapshotData& source, const protocol::EventSnapshotData& diff, bool& changed);
    static std::shared_ptr<protocol::RatingDataSnapshot> ApplyDiffRatingDataSnapshot(
        const protocol::RatingDataSnapshot& source, const protocol::RatingDataSnapshot& diff, bool& changed);
    static std::shared_ptr<protocol::DamageProtectionDataSnapshot> ApplyDiffDamageProtectionDataSnapshot(
        const protocol::DamageProtectionDataSnapshot& source,
        const protocol::DamageProtectionDataSnapshot& diff, bool& changed);
    // A missing record on either side stands for one with every field absent.
    static std::shared_ptr<protocol::GameStateSnapshot> ApplyDiffGameStateSnapshot(
        const protocol::GameStateSnapshot* source, const protocol::GameStateSnapshot* diff, bool& changed);
    static std::shared_ptr<protocol::TimeSnapshot> ApplyDiffTimeSnapshot(const protocol::TimeSnapshot* source,
                                                                         const protocol::TimeSnapshot* diff,
                                                                         bool& changed);
};

}  // namespace fox::matchnet
