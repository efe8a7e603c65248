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
    static std::shared_ptr<matchnet::protocol::ISnapshot> GetSnapshotFromDiffBase(
        const std::shared_ptr<matchnet::protocol::ISnapshot>& source,
        const std::shared_ptr<matchnet::protocol::ISnapshot>& diff,
        std::shared_ptr<matchnet::protocol::ISnapshot>& restoredDiff);

    static std::shared_ptr<matchnet::protocol::PointCaptureModeSnapshot> GetSnapshotFromDiff(
        const matchnet::protocol::PointCaptureModeSnapshot& source,
        const matchnet::protocol::PointCaptureModeSnapshot& diff,
        std::shared_ptr<matchnet::protocol::PointCaptureModeSnapshot>& restoredDiff);
    static std::shared_ptr<matchnet::protocol::TeamDeathMatchModeSnapshot> GetSnapshotFromDiff(
        const matchnet::protocol::TeamDeathMatchModeSnapshot& source,
        const matchnet::protocol::TeamDeathMatchModeSnapshot& diff,
        std::shared_ptr<matchnet::protocol::TeamDeathMatchModeSnapshot>& restoredDiff);

    static List<matchnet::protocol::ControlPointSnapshot> ApplyListDiffControlPointSnapshot(
        const List<matchnet::protocol::ControlPointSnapshot>& source,
        const List<matchnet::protocol::ControlPointSnapshot>& diff,
        List<matchnet::protocol::ControlPointSnapshot>& changedItems);
    static List<matchnet::protocol::DamageableDataSnapshot> ApplyListDiffDamageableDataSnapshot(
        const List<matchnet::protocol::DamageableDataSnapshot>& source,
        const List<matchnet::protocol::DamageableDataSnapshot>& diff,
        List<matchnet::protocol::DamageableDataSnapshot>& changedItems);
    static List<matchnet::protocol::TeamPointsSnapshot> ApplyListDiffTeamPointsSnapshot(
        const List<matchnet::protocol::TeamPointsSnapshot>& source,
        const List<matchnet::protocol::TeamPointsSnapshot>& diff,
        List<matchnet::protocol::TeamPointsSnapshot>& changedItems);
    static List<matchnet::protocol::SpawnableDataSnapshot> ApplyListDiffSpawnableDataSnapshot(
        const List<matchnet::protocol::SpawnableDataSnapshot>& source,
        const List<matchnet::protocol::SpawnableDataSnapshot>& diff,
        List<matchnet::protocol::SpawnableDataSnapshot>& changedItems);
    static List<matchnet::protocol::ConsumableSnapshotData> ApplyListDiffConsumableSnapshotData(
        const List<matchnet::protocol::ConsumableSnapshotData>& source,
        const List<matchnet::protocol::ConsumableSnapshotData>& diff,
        List<matchnet::protocol::ConsumableSnapshotData>& changedItems);
    static List<matchnet::protocol::StatisticsDataSnapshot> ApplyListDiffStatisticsDataSnapshot(
        const List<matchnet::protocol::StatisticsDataSnapshot>& source,
        const List<matchnet::protocol::StatisticsDataSnapshot>& diff,
        List<matchnet::protocol::StatisticsDataSnapshot>& changedItems);
    static List<matchnet::protocol::EquipmentSnapshotData> ApplyListDiffEquipmentSnapshotData(
        const List<matchnet::protocol::EquipmentSnapshotData>& source,
        const List<matchnet::protocol::EquipmentSnapshotData>& diff,
        List<matchnet::protocol::EquipmentSnapshotData>& changedItems);
    static List<matchnet::protocol::EventSnapshotData> ApplyListDiffEventSnapshotData(
        const List<matchnet::protocol::EventSnapshotData>& source,
        const List<matchnet::protocol::EventSnapshotData>& diff,
        List<matchnet::protocol::EventSnapshotData>& changedItems);
    static List<matchnet::protocol::RatingDataSnapshot> ApplyListDiffRatingDataSnapshot(
        const List<matchnet::protocol::RatingDataSnapshot>& source,
        const List<matchnet::protocol::RatingDataSnapshot>& diff,
        List<matchnet::protocol::RatingDataSnapshot>& changedItems);
    static List<matchnet::protocol::DamageProtectionDataSnapshot> ApplyListDiffDamageProtectionDataSnapshot(
        const List<matchnet::protocol::DamageProtectionDataSnapshot>& source,
        const List<matchnet::protocol::DamageProtectionDataSnapshot>& diff,
        List<matchnet::protocol::DamageProtectionDataSnapshot>& changedItems);

    static std::shared_ptr<matchnet::protocol::ControlPointSnapshot> ApplyDiffControlPointSnapshot(
        const matchnet::protocol::ControlPointSnapshot& source,
        const matchnet::protocol::ControlPointSnapshot& diff, bool& changed);
    static std::shared_ptr<matchnet::protocol::DamageableDataSnapshot> ApplyDiffDamageableDataSnapshot(
        const matchnet::protocol::DamageableDataSnapshot& source,
        const matchnet::protocol::DamageableDataSnapshot& diff, bool& changed);
    static std::shared_ptr<matchnet::protocol::TeamPointsSnapshot> ApplyDiffTeamPointsSnapshot(
        const matchnet::protocol::TeamPointsSnapshot& source,
        const matchnet::protocol::TeamPointsSnapshot& diff, bool& changed);
    static std::shared_ptr<matchnet::protocol::SpawnableDataSnapshot> ApplyDiffSpawnableDataSnapshot(
        const matchnet::protocol::SpawnableDataSnapshot& source,
        const matchnet::protocol::SpawnableDataSnapshot& diff, bool& changed);
    static std::shared_ptr<matchnet::protocol::ConsumableSnapshotData> ApplyDiffConsumableSnapshotData(
        const matchnet::protocol::ConsumableSnapshotData& source,
        const matchnet::protocol::ConsumableSnapshotData& diff, bool& changed);
    static std::shared_ptr<matchnet::protocol::StatisticsDataSnapshot> ApplyDiffStatisticsDataSnapshot(
        const matchnet::protocol::StatisticsDataSnapshot& source,
        const matchnet::protocol::StatisticsDataSnapshot& diff, bool& changed);
    static std::shared_ptr<matchnet::protocol::EquipmentSnapshotData> ApplyDiffEquipmentSnapshotData(
        const matchnet::protocol::EquipmentSnapshotData& source,
        const matchnet::protocol::EquipmentSnapshotData& diff, bool& changed);
    static std::shared_ptr<matchnet::protocol::EventSnapshotData> ApplyDiffEventSnapshotData(
        const matchnet::protocol::EventSnapshotData& source,
        const matchnet::protocol::EventSnapshotData& diff, bool& changed);
    static std::shared_ptr<matchnet::protocol::RatingDataSnapshot> ApplyDiffRatingDataSnapshot(
        const matchnet::protocol::RatingDataSnapshot& source,
        const matchnet::protocol::RatingDataSnapshot& diff, bool& changed);
    static std::shared_ptr<matchnet::protocol::DamageProtectionDataSnapshot>
    ApplyDiffDamageProtectionDataSnapshot(const matchnet::protocol::DamageProtectionDataSnapshot& source,
                                          const matchnet::protocol::DamageProtectionDataSnapshot& diff,
                                          bool& changed);
    // A missing record on either side stands for one with every field absent.
    static std::shared_ptr<matchnet::protocol::GameStateSnapshot> ApplyDiffGameStateSnapshot(
        const matchnet::protocol::GameStateSnapshot* source,
        const matchnet::protocol::GameStateSnapshot* diff, bool& changed);
    static std::shared_ptr<matchnet::protocol::TimeSnapshot> ApplyDiffTimeSnapshot(
        const matchnet::protocol::TimeSnapshot* source, const matchnet::protocol::TimeSnapshot* diff,
        bool& changed);
};

}  // namespace fox::matchnet
