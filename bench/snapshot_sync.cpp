// links: fox_match_network fox_bench
// Merging a full-size control-point difference (10 units in every list, 5 control points) against a deep
// copy of the same records; and one snapshot's road (received, merged, announced to 60 subscribers,
// acknowledged) against the merge plus 60 no-op std::function calls.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "core/di/Container.h"
#include "core/signals/SignalBus.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/signals/PointCaptureModeSnapshotUpdateSignal.h"
#include "match-network/state/SnapshotDiff.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "match-network/state/SynchronizationService.h"

namespace {

using namespace fox::shared::protocol;
using namespace fox::matchnet::protocol;
using fox::matchnet::SnapshotDiff;

// Sets the length of every list except the control points, which have kPoints, and the team
// points, which have two.
constexpr int kUnits = 10;
constexpr int kPoints = 5;

// Makes n separate elements and lets fill set each one from its index. The result is never null: n
// = 0 gives an empty list, which DeepCopy below treats differently from a null one.
template <class T, class Fill>
fox::rt::Nullable<std::vector<std::shared_ptr<T>>> Many(int n, Fill fill) {
    std::vector<std::shared_ptr<T>> out;
    for (int i = 0; i < n; ++i) {
        auto e = std::make_shared<T>();
        fill(*e, i);
        out.push_back(std::move(e));
    }
    return out;
}

// Every list full; `step` moves the values so that a difference changes some of each element.
std::shared_ptr<PointCaptureModeSnapshot> FullSnapshot(int step) {
    auto s = std::make_shared<PointCaptureModeSnapshot>();
    // Between step 0 and step 1, point 2 keeps its Id, its capture points go from 2 to 3, its
    // population from {2, 0} to {2, 1}, and the changed flag from true to false.
    s->ControlPoints = Many<ControlPointSnapshot>(kPoints, [step](ControlPointSnapshot& p, int i) {
        p.Id = static_cast<std::uint8_t>(i);
        p.CurrentCapturePoints = static_cast<float>(step + i);
        p.ControlPointStateDescriptor = std::make_shared<NeutralStateDescriptor>();
        p.ControlPointPopulation = std::vector<std::int32_t>{i, step};
        p.CPPopulationChanged = step % 2 == 0;
    });
    s->DamageableSnapshots = Many<DamageableDataSnapshot>(kUnits, [step](DamageableDataSnapshot& d, int i) {
        // Ids do not depend on step, so base and difference name the same units. The spawnable
        // list uses the same ids, 0 to 90 in tens.
        d.Id = std::make_shared<IdIntData>(i * 10);
        d.MaxHealth = 100.0f;
        d.MaxArmor = 50.0f;
        d.HealAmount = static_cast<float>(step);
        d.ArmorHealAmount = 0.0f;
        // For unit 3 this goes from 0 to 3, but unit 0 has 0 at either step.
        d.HealthDamageAmount = static_cast<float>(step * i);
        d.ArmorDamageAmount = 1.0f;
        d.Dead = false;
        d.Immortal = false;
        d.LastDamageEquipmentIdData = std::make_shared<EquipmentIdData>(i);
        d.Killer = std::make_shared<IdIntData>(step);
    });
    s->TeamPointsSnapshots = Many<TeamPointsSnapshot>(2, [step](TeamPointsSnapshot& t, int i) {
        t.Id = i;
        t.Points = step;
        t.Kills = i;
    });
    // Only the selected weapon view follows step here; the other fields are equal in base and
    // difference.
    s->SpawnableSnapshots = Many<SpawnableDataSnapshot>(kUnits, [step](SpawnableDataSnapshot& p, int i) {
        p.UnitId = std::make_shared<IdIntData>(i * 10);
        p.ClientDataId = i;
        p.Spawned = true;
        p.NetworkViewId = 1000 + i;
        p.SelectedWeaponViewId = step;
        p.SpawnGroup = i % 2;
        p.SpawnPoint = i;
        p.OwnerId = i;
        p.DriverType = DriverType::User;
        p.NetworkOwnerId = i;
    });
    s->ConsumableSnapshot = Many<ConsumableSnapshotData>(kUnits, [step](ConsumableSnapshotData& c, int i) {
        c.Id = std::make_shared<IdIntData>(i);
        c.Count = step;
        c.ItemIntId = std::make_shared<IdIntData>(i + 1);
        c.LastActivationData = step;
        c.NetworkInventoryCount = 3;
    });
    s->StatisticsSnapshot = Many<StatisticsDataSnapshot>(kUnits, [step](StatisticsDataSnapshot& t, int i) {
        t.Id = std::make_shared<IdIntData>(i);
        t.Kills = step;
        t.Deaths = i;
        t.Assists = 0;
    });
    s->EquipmentSnapshot = Many<EquipmentSnapshotData>(kUnits, [step](EquipmentSnapshotData& e, int i) {
        e.Id = std::make_shared<IdIntData>(i);
        e.CurrentEquipmentId = step;
        e.CurrentWeaponId = i;
        e.PreviousWeaponId = i + 1;
    });
    // These elements keep their default values, so they add to the number of records but never
    // differ between two snapshots.
    s->EventSnapshot = Many<EventSnapshotData>(kUnits, [](EventSnapshotData&, int) {});
    s->RatingDataSnapshots = Many<RatingDataSnapshot>(kUnits, [step](RatingDataSnapshot& r, int i) {
        r.Id = std::make_shared<IdIntData>(i);
        r.Points = step;
    });
    s->DamageProtectionDataSnapshots =
        Many<DamageProtectionDataSnapshot>(kUnits, [step](DamageProtectionDataSnapshot& d, int i) {
            d.Id = std::make_shared<IdIntData>(i);
            d.IncomingDamageMod = 0.5f * static_cast<float>(step);
            d.FromBotsOnly = i % 2 == 0;
        });
    // The two single records are always set. The snapshot's DeepCopy dereferences them without a
    // null test and relies on this.
    s->GameStateSnapshot = std::make_shared<GameStateSnapshot>();
    s->GameStateSnapshot->ClientsLoaded = true;
    s->GameStateSnapshot->GameStarted = step > 0;
    s->TimeSnapshot = std::make_shared<TimeSnapshot>();
    s->TimeSnapshot->GameStartTimestamp = 1000;
    return s;
}

// A null list stays null instead of becoming empty. Elements are dereferenced unchecked, so a list
// must not hold null pointers, and each new element comes from T's copy constructor.
template <class T>
fox::rt::Nullable<std::vector<std::shared_ptr<T>>> DeepCopy(
    const fox::rt::Nullable<std::vector<std::shared_ptr<T>>>& l) {
    if (l.IsNull()) return nullptr;
    std::vector<std::shared_ptr<T>> out;
    // Reserving keeps the vector to one buffer, so regrowth does not add to the allocations
    // counted per copy.
    out.reserve(l->size());
    for (const auto& e : *l) out.push_back(std::make_shared<T>(*e));
    return out;
}

// The fields are copied by hand. A list added to FullSnapshot but not here would be missing from
// the copy and make the baseline look cheaper than the merge it is compared with.
std::shared_ptr<PointCaptureModeSnapshot> DeepCopy(const PointCaptureModeSnapshot& s) {
    auto c = std::make_shared<PointCaptureModeSnapshot>();
    c->ControlPoints = DeepCopy(s.ControlPoints);
    c->DamageableSnapshots = DeepCopy(s.DamageableSnapshots);
    c->TeamPointsSnapshots = DeepCopy(s.TeamPointsSnapshots);
    c->GameStateSnapshot = std::make_shared<GameStateSnapshot>(*s.GameStateSnapshot);
    c->SpawnableSnapshots = DeepCopy(s.SpawnableSnapshots);
    c->TimeSnapshot = std::make_shared<TimeSnapshot>(*s.TimeSnapshot);
    c->ConsumableSnapshot = DeepCopy(s.ConsumableSnapshot);
    c->StatisticsSnapshot = DeepCopy(s.StatisticsSnapshot);
    c->EquipmentSnapshot = DeepCopy(s.EquipmentSnapshot);
    c->EventSnapshot = DeepCopy(s.EventSnapshot);
    c->RatingDataSnapshots = DeepCopy(s.RatingDataSnapshots);
    c->DamageProtectionDataSnapshots = DeepCopy(s.DamageProtectionDataSnapshots);
    return c;
}

void BM_DeepCopyBaseline(benchmark::State& state) {
    auto diff = FullSnapshot(1);
    // Read after the snapshot is built, so the set-up is not counted. kAvgIterations then divides
    // by the iterations: 2,000 allocations in 100 rounds show as 20.
    long long before = fox::bench::Allocations();
    // The copy is a temporary that dies at the end of the statement, so the time includes freeing
    // it.
    for (auto _ : state) benchmark::DoNotOptimize(DeepCopy(*diff));
    state.counters["allocs_per_copy"] = benchmark::Counter(
        static_cast<double>(fox::bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_MergeFullDifference(benchmark::State& state) {
    auto base = FullSnapshot(0);
    auto diff = FullSnapshot(1);
    long long before = fox::bench::Allocations();
    for (auto _ : state) {
        // Declared inside the loop so that every merge starts from a null out-pointer and its
        // result is released within the same iteration.
        std::shared_ptr<PointCaptureModeSnapshot> restored;
        benchmark::DoNotOptimize(SnapshotDiff::GetSnapshotFromDiff(*base, *diff, restored));
        benchmark::DoNotOptimize(restored);
    }
    state.counters["allocs_per_merge"] = benchmark::Counter(
        static_cast<double>(fox::bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

// Both in every iteration, so that they see the same load: counter "ratio" (the goal is at most 1.5).
void BM_MergeAgainstDeepCopy(benchmark::State& state) {
    auto base = FullSnapshot(0);
    auto diff = FullSnapshot(1);
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_merge",
        [&] {
            std::shared_ptr<PointCaptureModeSnapshot> restored;
            auto merged = SnapshotDiff::GetSnapshotFromDiff(*base, *diff, restored);
            // The value returned draws on both results of the merge, so neither can be dropped as
            // unused. The baseline adds a plain 1 in place of the use count.
            return static_cast<long long>(merged->DamageableSnapshots->size() + restored.use_count());
        },
        [&] {
            auto copy = DeepCopy(*diff);
            return static_cast<long long>(copy->DamageableSnapshots->size() + 1);
        });
}

// Stands in for the network: it takes what the service sends and keeps nothing, so no transport
// cost enters the time.
class NullSender final : public fox::rt::Object, public fox::matchnet::IMessageSender {
    FOX_INLINE_CLASS(NullSender, "Bench.NullSender", fox::rt::Object, fox::matchnet::IMessageSender)
public:
    void SendNetworkSignals(bool, bool, const std::vector<fox::core::ObjectPtr>& data,
                            const fox::rt::Type&) override {
        benchmark::DoNotOptimize(data.data());
    }
};

constexpr int kSubscribers = 60;

void BM_MergeAnd60CallsBaseline(benchmark::State& state) {
    auto base = FullSnapshot(0);
    auto diff = FullSnapshot(1);
    long long sink = 0;
    // The vector holds 60 copies of one function, all adding to the same sink through a reference.
    // With five control points in the merged record, one iteration adds 300.
    std::vector<std::function<void(const PointCaptureModeSnapshot&)>> calls(
        kSubscribers, [&sink](const PointCaptureModeSnapshot& s) { sink += s.ControlPoints->size(); });
    for (auto _ : state) {
        std::shared_ptr<PointCaptureModeSnapshot> restored;
        auto merged = SnapshotDiff::GetSnapshotFromDiff(*base, *diff, restored);
        for (const auto& call : calls) call(*merged);
        benchmark::DoNotOptimize(sink);
    }
}

void BM_ReceiveAnnounceAcknowledge(benchmark::State& state) {
    auto bus = std::make_shared<fox::core::SignalBus>();
    auto service = std::make_shared<fox::matchnet::SynchronizationService>();
    fox::core::Container container;
    // The bus and the sender are registered before BuildUp is called on the service, and
    // LoadService comes only after that.
    container.RegisterInstance(bus);
    container.RegisterInstance<fox::matchnet::IMessageSender>(std::make_shared<NullSender>());
    container.BuildUp(service);
    service->LoadService();
    long long sink = 0;
    // The address of each element identifies one subscriber on the bus, which gives 60 distinct
    // ones. The vector must not be resized while the subscriptions live, or those addresses would
    // change.
    std::vector<int> ids(kSubscribers);
    using Updated = fox::matchnet::SnapshotUpdatedSignal<PointCaptureModeSnapshot>;
    for (int& id : ids)
        bus->Subscribe<Updated>(
            [&sink](const std::shared_ptr<Updated>& s) { sink += s->Snapshot->ControlPoints->size(); }, &id);
    // Snapshot 1 is fired before the timed loop and names no source. It is the one the loop's
    // first update refers to.
    auto first = std::make_shared<PointCaptureModeSnapshotUpdateSignal>();
    first->PointCaptureModeSnapshot = FullSnapshot(0);
    first->SnapshotId = 1;
    bus->FireSignal(first);
    auto update = std::make_shared<PointCaptureModeSnapshotUpdateSignal>();
    update->PointCaptureModeSnapshot = FullSnapshot(1);
    std::int32_t number = 1;
    for (auto _ : state) {
        // Each update names the one before it as its source: 1 then 2, next 2 then 3. The source
        // must be set before the increment, or both numbers would be the same. The signal and its
        // payload are reused, so building them is not timed.
        update->SourceSnapshotId = number;
        update->SnapshotId = ++number;
        bus->FireSignal(update);
        benchmark::DoNotOptimize(sink);
    }
    // Unloaded after the timed loop, while the bus and the container still exist.
    service->UnloadService();
}

BENCHMARK(BM_DeepCopyBaseline);
BENCHMARK(BM_MergeFullDifference);
BENCHMARK(BM_MergeAgainstDeepCopy)->UseManualTime();
// This and the next benchmark are timed separately by the library, so unlike the manual-time one
// they give no ratio; their two results have to be compared by hand.
BENCHMARK(BM_MergeAnd60CallsBaseline);
BENCHMARK(BM_ReceiveAnnounceAcknowledge);

}  // namespace
