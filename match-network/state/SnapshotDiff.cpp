#include "match-network/state/SnapshotDiff.h"

#include <cmath>
#include <typeinfo>
#include <utility>

#include "runtime/BlockPool.h"

namespace fox::matchnet {

using namespace shared::protocol;
using namespace matchnet::protocol;

namespace {

// Merged records are small and replaced snapshot by snapshot: they come from the codec's pooled blocks,
// as decoded ones do.
template <class T, class... Args>
std::shared_ptr<T> MakeMerged(Args&&... args) {
    return std::allocate_shared<T>(rt::PoolAllocator<T>{}, std::forward<Args>(args)...);
}

template <class V>
bool ValuesEqual(const V& a, const V& b) {
    return a == b;
}
// NaN is no change against NaN, and 0 none against -0.
bool ValuesEqual(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
bool ValuesEqual(const EndGame& a, const EndGame& b) {
    return a.GameEndReason == b.GameEndReason && a.WinTeam == b.WinTeam;
}

// The merged record starts as a copy of the base: only a change is written.
template <class V>
void MergeValue(std::optional<V>& merged, const std::optional<V>& source, const std::optional<V>& diff,
                bool& changed) {
    if (diff && (!source || !ValuesEqual(*source, *diff))) {
        merged = diff;
        changed = true;
    }
}

// Id records compare by value, as Id::AreEqual does (the same class and an equal Id); the cheap test
// first, since most ids of a difference repeat the base's.
template <class Id>
void MergeId(std::shared_ptr<Id>& merged, const std::shared_ptr<Id>& source, const std::shared_ptr<Id>& diff,
             bool& changed) {
    if (!diff || source == diff || (source && source->Id == diff->Id && typeid(*source) == typeid(*diff)))
        return;
    merged = diff;
    changed = true;
}

// Descriptors and event data have no equality of their own: only the same object is no change.
template <class R>
void MergeIdentity(std::shared_ptr<R>& merged, const std::shared_ptr<R>& source,
                   const std::shared_ptr<R>& diff, bool& changed) {
    if (!diff || source == diff) return;
    merged = diff;
    changed = true;
}

// A population list held by value is never the base's own object, so one in the difference is a change.
void MergeIdentity(rt::Nullable<std::vector<std::int32_t>>& merged,
                   const rt::Nullable<std::vector<std::int32_t>>& /*source*/,
                   const rt::Nullable<std::vector<std::int32_t>>& diff, bool& changed) {
    if (diff.IsNull()) return;
    merged = diff;
    changed = true;
}

template <class T, auto Merge>
SnapshotDiff::List<T> ApplyList(const SnapshotDiff::List<T>& source, const SnapshotDiff::List<T>& diff,
                                SnapshotDiff::List<T>& changedItems) {
    changedItems = nullptr;
    if (diff.IsNull()) return source;
    // A base without the list cannot be merged by position: the difference's list stands whole.
    if (source.IsNull() || source->size() != diff->size()) return diff;
    SnapshotDiff::List<T> merged = std::vector<std::shared_ptr<T>>();
    merged->reserve(diff->size());
    for (size_t i = 0; i < diff->size(); ++i) {
        const auto& from = (*source)[i];
        const auto& to = (*diff)[i];
        bool changed = false;
        std::shared_ptr<T> element;
        if (!to) {
            element = from;
        } else if (!from) {
            element = to;
            changed = true;
        } else {
            element = Merge(*from, *to, changed);
        }
        if (changed) {
            if (changedItems.IsNull()) changedItems.Emplace().reserve(diff->size() - i);
            changedItems->push_back(element);
        }
        merged->push_back(std::move(element));
    }
    return merged;
}

template <class Snapshot>
void MergeLists(const Snapshot& source, const Snapshot& diff, Snapshot& merged, Snapshot& restored) {
    merged.DamageableSnapshots = SnapshotDiff::ApplyListDiffDamageableDataSnapshot(
        source.DamageableSnapshots, diff.DamageableSnapshots, restored.DamageableSnapshots);
    merged.TeamPointsSnapshots = SnapshotDiff::ApplyListDiffTeamPointsSnapshot(
        source.TeamPointsSnapshots, diff.TeamPointsSnapshots, restored.TeamPointsSnapshots);
    bool changed = false;
    merged.GameStateSnapshot = SnapshotDiff::ApplyDiffGameStateSnapshot(
        source.GameStateSnapshot.get(), diff.GameStateSnapshot.get(), changed);
    if (changed) restored.GameStateSnapshot = merged.GameStateSnapshot;
    merged.SpawnableSnapshots = SnapshotDiff::ApplyListDiffSpawnableDataSnapshot(
        source.SpawnableSnapshots, diff.SpawnableSnapshots, restored.SpawnableSnapshots);
    changed = false;
    merged.TimeSnapshot =
        SnapshotDiff::ApplyDiffTimeSnapshot(source.TimeSnapshot.get(), diff.TimeSnapshot.get(), changed);
    if (changed) restored.TimeSnapshot = merged.TimeSnapshot;
    merged.ConsumableSnapshot = SnapshotDiff::ApplyListDiffConsumableSnapshotData(
        source.ConsumableSnapshot, diff.ConsumableSnapshot, restored.ConsumableSnapshot);
    merged.StatisticsSnapshot = SnapshotDiff::ApplyListDiffStatisticsDataSnapshot(
        source.StatisticsSnapshot, diff.StatisticsSnapshot, restored.StatisticsSnapshot);
    merged.EquipmentSnapshot = SnapshotDiff::ApplyListDiffEquipmentSnapshotData(
        source.EquipmentSnapshot, diff.EquipmentSnapshot, restored.EquipmentSnapshot);
    merged.EventSnapshot = SnapshotDiff::ApplyListDiffEventSnapshotData(
        source.EventSnapshot, diff.EventSnapshot, restored.EventSnapshot);
    merged.RatingDataSnapshots = SnapshotDiff::ApplyListDiffRatingDataSnapshot(
        source.RatingDataSnapshots, diff.RatingDataSnapshots, restored.RatingDataSnapshots);
    merged.DamageProtectionDataSnapshots = SnapshotDiff::ApplyListDiffDamageProtectionDataSnapshot(
        source.DamageProtectionDataSnapshots, diff.DamageProtectionDataSnapshots,
        restored.DamageProtectionDataSnapshots);
}

}  // namespace

std::shared_ptr<ISnapshot> SnapshotDiff::GetSnapshotFromDiffBase(const std::shared_ptr<ISnapshot>& source,
                                                                 const std::shared_ptr<ISnapshot>& diff,
                                                                 std::shared_ptr<ISnapshot>& restoredDiff) {
    restoredDiff = nullptr;
    if (!source) return nullptr;
    if (typeid(*source) == typeid(PointCaptureModeSnapshot)) {
        auto* d = dynamic_cast<PointCaptureModeSnapshot*>(diff.get());
        if (!d) throw std::bad_cast();
        std::shared_ptr<PointCaptureModeSnapshot> restored;
        auto merged =
            GetSnapshotFromDiff(static_cast<const PointCaptureModeSnapshot&>(*source), *d, restored);
        restoredDiff = restored;
        return merged;
    }
    if (typeid(*source) == typeid(TeamDeathMatchModeSnapshot)) {
        auto* d = dynamic_cast<TeamDeathMatchModeSnapshot*>(diff.get());
        if (!d) throw std::bad_cast();
        std::shared_ptr<TeamDeathMatchModeSnapshot> restored;
        auto merged =
            GetSnapshotFromDiff(static_cast<const TeamDeathMatchModeSnapshot&>(*source), *d, restored);
        restoredDiff = restored;
        return merged;
    }
    return nullptr;
}

std::shared_ptr<PointCaptureModeSnapshot> SnapshotDiff::GetSnapshotFromDiff(
    const PointCaptureModeSnapshot& source, const PointCaptureModeSnapshot& diff,
    std::shared_ptr<PointCaptureModeSnapshot>& restoredDiff) {
    auto merged = MakeMerged<PointCaptureModeSnapshot>();
    restoredDiff = MakeMerged<PointCaptureModeSnapshot>();
    merged->ControlPoints = ApplyListDiffControlPointSnapshot(source.ControlPoints, diff.ControlPoints,
                                                              restoredDiff->ControlPoints);
    MergeLists(source, diff, *merged, *restoredDiff);
    return merged;
}

std::shared_ptr<TeamDeathMatchModeSnapshot> SnapshotDiff::GetSnapshotFromDiff(
    const TeamDeathMatchModeSnapshot& source, const TeamDeathMatchModeSnapshot& diff,
    std::shared_ptr<TeamDeathMatchModeSnapshot>& restoredDiff) {
    auto merged = MakeMerged<TeamDeathMatchModeSnapshot>();
    restoredDiff = MakeMerged<TeamDeathMatchModeSnapshot>();
    MergeLists(source, diff, *merged, *restoredDiff);
    return merged;
}

#define FOX_LIST_DIFF(T)                                                                             \
    SnapshotDiff::List<T> SnapshotDiff::ApplyListDiff##T(const List<T>& source, const List<T>& diff, \
                                                         List<T>& changedItems) {                    \
        return ApplyList<T, &SnapshotDiff::ApplyDiff##T>(source, diff, changedItems);                \
    }
FOX_LIST_DIFF(ControlPointSnapshot)
FOX_LIST_DIFF(DamageableDataSnapshot)
FOX_LIST_DIFF(TeamPointsSnapshot)
FOX_LIST_DIFF(SpawnableDataSnapshot)
FOX_LIST_DIFF(ConsumableSnapshotData)
FOX_LIST_DIFF(StatisticsDataSnapshot)
FOX_LIST_DIFF(EquipmentSnapshotData)
FOX_LIST_DIFF(EventSnapshotData)
FOX_LIST_DIFF(RatingDataSnapshot)
FOX_LIST_DIFF(DamageProtectionDataSnapshot)
#undef FOX_LIST_DIFF

std::shared_ptr<ControlPointSnapshot> SnapshotDiff::ApplyDiffControlPointSnapshot(
    const ControlPointSnapshot& source, const ControlPointSnapshot& diff, bool& changed) {
    auto r = MakeMerged<ControlPointSnapshot>(source);
    changed = false;
    MergeValue(r->Id, source.Id, diff.Id, changed);
    MergeValue(r->CurrentCapturePoints, source.CurrentCapturePoints, diff.CurrentCapturePoints, changed);
    MergeIdentity(r->ControlPointStateDescriptor, source.ControlPointStateDescriptor,
                  diff.ControlPointStateDescriptor, changed);
    MergeIdentity(r->ControlPointPopulation, source.ControlPointPopulation, diff.ControlPointPopulation,
                  changed);
    MergeValue(r->CPPopulationChanged, source.CPPopulationChanged, diff.CPPopulationChanged, changed);
    return r;
}

std::shared_ptr<DamageableDataSnapshot> SnapshotDiff::ApplyDiffDamageableDataSnapshot(
    const DamageableDataSnapshot& source, const DamageableDataSnapshot& diff, bool& changed) {
    auto r = MakeMerged<DamageableDataSnapshot>(source);
    changed = false;
    MergeId(r->Id, source.Id, diff.Id, changed);
    MergeValue(r->MaxHealth, source.MaxHealth, diff.MaxHealth, changed);
    MergeValue(r->MaxArmor, source.MaxArmor, diff.MaxArmor, changed);
    MergeValue(r->HealAmount, source.HealAmount, diff.HealAmount, changed);
    MergeValue(r->ArmorHealAmount, source.ArmorHealAmount, diff.ArmorHealAmount, changed);
    MergeValue(r->HealthDamageAmount, source.HealthDamageAmount, diff.HealthDamageAmount, changed);
    MergeValue(r->ArmorDamageAmount, source.ArmorDamageAmount, diff.ArmorDamageAmount, changed);
    MergeValue(r->Dead, source.Dead, diff.Dead, changed);
    MergeValue(r->Immortal, source.Immortal, diff.Immortal, changed);
    MergeId(r->LastDamageEquipmentIdData, source.LastDamageEquipmentIdData, diff.LastDamageEquipmentIdData,
            changed);
    MergeId(r->Killer, source.Killer, diff.Killer, changed);
    return r;
}

std::shared_ptr<TeamPointsSnapshot> SnapshotDiff::ApplyDiffTeamPointsSnapshot(
    const TeamPointsSnapshot& source, const TeamPointsSnapshot& diff, bool& changed) {
    auto r = MakeMerged<TeamPointsSnapshot>(source);
    changed = false;
    MergeValue(r->Id, source.Id, diff.Id, changed);
    MergeValue(r->Points, source.Points, diff.Points, changed);
    MergeValue(r->Kills, source.Kills, diff.Kills, changed);
    return r;
}

std::shared_ptr<SpawnableDataSnapshot> SnapshotDiff::ApplyDiffSpawnableDataSnapshot(
    const SpawnableDataSnapshot& source, const SpawnableDataSnapshot& diff, bool& changed) {
    auto r = MakeMerged<SpawnableDataSnapshot>(source);
    changed = false;
    MergeId(r->UnitId, source.UnitId, diff.UnitId, changed);
    MergeValue(r->ClientDataId, source.ClientDataId, diff.ClientDataId, changed);
    MergeValue(r->Spawned, source.Spawned, diff.Spawned, changed);
    MergeValue(r->NetworkViewId, source.NetworkViewId, diff.NetworkViewId, changed);
    MergeValue(r->SelectedWeaponViewId, source.SelectedWeaponViewId, diff.SelectedWeaponViewId, changed);
    MergeValue(r->SpawnGroup, source.SpawnGroup, diff.SpawnGroup, changed);
    MergeValue(r->SpawnPoint, source.SpawnPoint, diff.SpawnPoint, changed);
    MergeValue(r->OwnerId, source.OwnerId, diff.OwnerId, changed);
    MergeValue(r->DriverType, source.DriverType, diff.DriverType, changed);
    MergeValue(r->NetworkOwnerId, source.NetworkOwnerId, diff.NetworkOwnerId, changed);
    return r;
}

std::shared_ptr<ConsumableSnapshotData> SnapshotDiff::ApplyDiffConsumableSnapshotData(
    const ConsumableSnapshotData& source, const ConsumableSnapshotData& diff, bool& changed) {
    auto r = MakeMerged<ConsumableSnapshotData>(source);
    changed = false;
    MergeId(r->Id, source.Id, diff.Id, changed);
    MergeValue(r->Count, source.Count, diff.Count, changed);
    MergeId(r->ItemIntId, source.ItemIntId, diff.ItemIntId, changed);
    MergeValue(r->LastActivationData, source.LastActivationData, diff.LastActivationData, changed);
    MergeValue(r->NetworkInventoryCount, source.NetworkInventoryCount, diff.NetworkInventoryCount, changed);
    return r;
}

std::shared_ptr<StatisticsDataSnapshot> SnapshotDiff::ApplyDiffStatisticsDataSnapshot(
    const StatisticsDataSnapshot& source, const StatisticsDataSnapshot& diff, bool& changed) {
    auto r = MakeMerged<StatisticsDataSnapshot>(source);
    changed = false;
    MergeId(r->Id, source.Id, diff.Id, changed);
    MergeValue(r->Kills, source.Kills, diff.Kills, changed);
    MergeValue(r->Deaths, source.Deaths, diff.Deaths, changed);
    MergeValue(r->Assists, source.Assists, diff.Assists, changed);
    return r;
}

std::shared_ptr<EquipmentSnapshotData> SnapshotDiff::ApplyDiffEquipmentSnapshotData(
    const EquipmentSnapshotData& source, const EquipmentSnapshotData& diff, bool& changed) {
    auto r = MakeMerged<EquipmentSnapshotData>(source);
    changed = false;
    MergeId(r->Id, source.Id, diff.Id, changed);
    MergeValue(r->CurrentEquipmentId, source.CurrentEquipmentId, diff.CurrentEquipmentId, changed);
    MergeValue(r->CurrentWeaponId, source.CurrentWeaponId, diff.CurrentWeaponId, changed);
    MergeValue(r->PreviousWeaponId, source.PreviousWeaponId, diff.PreviousWeaponId, changed);
    return r;
}

std::shared_ptr<EventSnapshotData> SnapshotDiff::ApplyDiffEventSnapshotData(const EventSnapshotData& source,
                                                                            const EventSnapshotData& diff,
                                                                            bool& changed) {
    auto r = MakeMerged<EventSnapshotData>(source);
    changed = false;
    MergeIdentity(r->EventDatas, source.EventDatas, diff.EventDatas, changed);
    return r;
}

std::shared_ptr<RatingDataSnapshot> SnapshotDiff::ApplyDiffRatingDataSnapshot(
    const RatingDataSnapshot& source, const RatingDataSnapshot& diff, bool& changed) {
    auto r = MakeMerged<RatingDataSnapshot>(source);
    changed = false;
    MergeId(r->Id, source.Id, diff.Id, changed);
    MergeValue(r->Points, source.Points, diff.Points, changed);
    return r;
}

std::shared_ptr<DamageProtectionDataSnapshot> SnapshotDiff::ApplyDiffDamageProtectionDataSnapshot(
    const DamageProtectionDataSnapshot& source, const DamageProtectionDataSnapshot& diff, bool& changed) {
    auto r = MakeMerged<DamageProtectionDataSnapshot>(source);
    changed = false;
    MergeId(r->Id, source.Id, diff.Id, changed);
    MergeValue(r->IncomingDamageMod, source.IncomingDamageMod, diff.IncomingDamageMod, changed);
    MergeValue(r->FromBotsOnly, source.FromBotsOnly, diff.FromBotsOnly, changed);
    return r;
}

std::shared_ptr<GameStateSnapshot> SnapshotDiff::ApplyDiffGameStateSnapshot(const GameStateSnapshot* source,
                                                                            const GameStateSnapshot* diff,
                                                                            bool& changed) {
    static const GameStateSnapshot none;
    const GameStateSnapshot& s = source ? *source : none;
    const GameStateSnapshot& d = diff ? *diff : none;
    auto r = MakeMerged<GameStateSnapshot>(s);
    changed = false;
    MergeValue(r->ClientsLoaded, s.ClientsLoaded, d.ClientsLoaded, changed);
    MergeValue(r->SceneConfigsReceived, s.SceneConfigsReceived, d.SceneConfigsReceived, changed);
    MergeValue(r->GameStarted, s.GameStarted, d.GameStarted, changed);
    MergeValue(r->EndGame, s.EndGame, d.EndGame, changed);
    return r;
}

std::shared_ptr<TimeSnapshot> SnapshotDiff::ApplyDiffTimeSnapshot(const TimeSnapshot* source,
                                                                  const TimeSnapshot* diff, bool& changed) {
    static const TimeSnapshot none;
    const TimeSnapshot& s = source ? *source : none;
    const TimeSnapshot& d = diff ? *diff : none;
    auto r = MakeMerged<TimeSnapshot>(s);
    changed = false;
    MergeValue(r->GameStartTimestamp, s.GameStartTimestamp, d.GameStartTimestamp, changed);
    return r;
}

}  // namespace fox::matchnet
