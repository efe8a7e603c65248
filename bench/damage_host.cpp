// links: fox_peers fox_bench
// The match host's check-and-apply of one four-ray shot (four damage records) against four bare
// DamageProcessor calls on the same health, 256 signals a run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/TimeAgainstBaseline.h"
#include "match-network/protocol/damage/DamageProcessor.h"
#include "peers/room/match/DamageAuthority.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"

namespace {

using namespace fox::shared::protocol;
using namespace fox::matchnet::protocol;
using fox::peers::matchhost::DamageAuthority;

// One run makes 256 * 4 = 1024 damage records pass through either side.
constexpr int kSignals = 256;
// Never runs out over a benchmark's runs.
constexpr float kHealth = 3.0e38f;

// The entry has key 1, the same number as the equipment id in the signal. Each call builds a new
// table, so the two units and the bare state share none.
std::shared_ptr<MaxHealthEquipmentMapData> Table() {
    MaxHealthEquipmentMapData::MapType map;
    map.Add(1, std::make_shared<MaxHealthData>(kHealth, 100.0f));
    return std::make_shared<MaxHealthEquipmentMapData>(std::move(map), 1);
}

// The index key, the Id of both records and the item in Carrying must stay the same string, since
// that is what ties the carried weapon to its damage and ray count. NumberOfRays is 4 to match the
// four records of the shot.
std::shared_ptr<const fox::shared::DefinitionsWrapper> Items() {
    auto damage = std::make_shared<fox::shared::ItemDamageDef>();
    damage->Id = std::string("SHOTGUN");
    damage->Damage = std::make_shared<fox::shared::ComplexValue>(25.0f, 1.0f, 0.0f);
    damage->HeadDamageMod = std::make_shared<fox::shared::ComplexValue>(2.0f, 1.0f, 0.0f);
    damage->ArmorDamageMod = std::make_shared<fox::shared::ComplexValue>(1.0f, 1.0f, 0.0f);
    auto shoot = std::make_shared<fox::shared::ItemShootDef>();
    shoot->Id = std::string("SHOTGUN");
    shoot->NumberOfRays = 4;
    fox::rt::Dictionary<std::string, std::shared_ptr<ItemDefinitionData>> index;
    index.Add("SHOTGUN", std::make_shared<ItemDefinitionData>(ItemDefinitionData::DefList{damage, shoot}));
    return std::make_shared<const fox::shared::DefinitionsWrapper>(index);
}

// Ids are allocated as entries are added, so the order of these two calls matters: the character
// goes in first, then the weapon.
std::shared_ptr<Inventory> Carrying() {
    auto inventory = std::make_shared<Inventory>();
    inventory->AddWithIdAllocation({std::make_shared<DefIdData>(std::string("CHAR"))});
    inventory->AddWithIdAllocation(
        {std::make_shared<DefIdData>(std::string("SHOTGUN")), std::make_shared<WrappedDefinitionsData>()});
    return inventory;
}

void BM_HostDamageCheck(benchmark::State& state) {
    DamageAuthority authority(2, {}, Items());
    // Unit 0 is the one named in the signal and unit 10 the target of every record; their second
    // arguments differ, 0 and 1. Each has its own table and inventory.
    authority.AddUnit(0, 0, false, Table(), Carrying());
    authority.AddUnit(10, 1, false, Table(), Carrying());
    std::vector<std::shared_ptr<DamageData>> records;
    // The first record is a head shot and the other three are body hits, so both kinds of target
    // are part of the measured work.
    for (int i = 0; i < 4; ++i)
        records.push_back(std::make_shared<DamageData>(std::make_shared<IdIntData>(10), 20.0f, 8.0f, 1.0f,
                                                       2.0f,
                                                       i == 0 ? DamageTarget::HeadShot : DamageTarget::Body));
    const ApplyDamageSignal signal(std::make_shared<IdIntData>(0), std::make_shared<IdIntData>(0),
                                   std::make_shared<EquipmentIdData>(1), records);
    // Kept outside the timed lambda, so one object serves every call and the last result can still
    // be read after the timing.
    DamageAuthority::Outcome outcome;

    const DamageProcessor processor;
    // Built once and never reset, so damage adds up over all runs. This is why the maximum health
    // has to be so large.
    DamageableHealthState bare(std::make_shared<IdIntData>(10), 1, Table(), DriverType::User);
    fox::bench::TimeAgainstBaseline(
        state, kSignals, "allocs_per_signal",
        [&] {
            long long refused = 0;
            for (int i = 0; i < kSignals; ++i) {
                authority.Apply(
                    signal, false, 0, [](std::int32_t) { return true; }, outcome);
                refused += static_cast<long long>(outcome.Refused.size());
            }
            return refused;
        },
        [&] {
            // The same records in the same order as in the signal, applied with its equipment id
            // but without the host's checks.
            for (int i = 0; i < kSignals; ++i)
                for (const auto& d : records) processor.AddDamage(bare, *d, signal.EquipmentIdData);
            // Makes the compiler assume the state is read here, so the repeated damage can't be
            // reduced to its final effect.
            benchmark::ClobberMemory();
            return static_cast<long long>(bare.HealthDamageAmount > 0);
        });
    // If a record is refused, the host has not done the same work as the baseline and the ratio
    // would compare unlike things. The outcome read here is that of the last Apply.
    if (outcome.Refused.size() != 0) state.SkipWithError(("refused: " + outcome.Reason).c_str());
}
BENCHMARK(BM_HostDamageCheck)->UseManualTime();

}  // namespace
