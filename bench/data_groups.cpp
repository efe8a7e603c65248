// links: fox_match_protocol fox_bench
// Filling a data group the size of the weapon group (29 component fields besides the id) from a unit
// through DataGroupGetter, against a hand-written fill of the same new group with the same 30 direct
// lookups in the unit's map, timed alternately in the same run. "ratio" is the getter's time over the
// baseline's; the heap allocations inside the getter's timed loop are counted per group.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/TimeAgainstBaseline.h"
#include "match-network/protocol/model/DataGroup.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/tests/data/DataTestComponents.h"

namespace fox::matchnet::protocol {

// The weapon group's fields whose components exist, the others replaced by components of their size.
class WeaponSizedGroup : public DataGroup {
    FOX_INLINE_CLASS(WeaponSizedGroup, "Bench.WeaponSizedGroup", DataGroup)
public:
    // Most members carry the name of their own type, so the types are written with their
    // namespace: inside the class the bare name would refer to the member once it is declared.
    std::shared_ptr<shared::protocol::InventorySharedData> InventorySharedData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::LookRotationData> LookRotationData;
    std::shared_ptr<shared::protocol::AimAssistanceData> AimAssistanceData;
    std::shared_ptr<shared::protocol::CameraRecoilData> CameraRecoilData;
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::AutoShootData> AutoShootData;
    std::shared_ptr<shared::protocol::MeleeGamePlayData> MeleeGamePlayData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    std::shared_ptr<shared::protocol::StateData> StateData;
    std::shared_ptr<shared::protocol::AimSensitivityData> AimSensitivityData;
    std::shared_ptr<shared::protocol::HealthData> HealthData;
    std::shared_ptr<shared::protocol::HealData> HealData;
    std::shared_ptr<shared::protocol::GroundData> GroundData;
    std::shared_ptr<shared::protocol::GlowData> GlowData;
    std::shared_ptr<shared::protocol::AimFOVData> AimFOVData;
    std::shared_ptr<shared::protocol::GunRecoilData> GunRecoilData;
    std::shared_ptr<shared::protocol::SwitchGunData> SwitchGunData;
    std::shared_ptr<shared::protocol::BotData> BotData;
    // The one member whose name differs from its type: the field is CurrentData, the component
    // CurrentClientData. The list below uses the member's name, a lookup in the unit the type's.
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentData;
    std::shared_ptr<shared::protocol::ExperienceData> ExperienceData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::PersonData> PersonData;
    std::shared_ptr<shared::protocol::NameData> NameData;
    std::shared_ptr<shared::protocol::AvatarData> AvatarData;
    std::shared_ptr<shared::protocol::SpawnedData> SpawnedData;
    // This list must stay in step with the members above and with ByHand. A field added in only
    // one of these places would leave the two sides with different numbers of lookups, and the
    // ratio would no longer compare equal work. The id is not listed because it comes from the
    // base group.
    FOX_DATA_GROUP(WeaponSizedGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(InventorySharedData),
                   FOX_GROUP_FIELD(ViewData), FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(LookRotationData),
                   FOX_GROUP_FIELD(AimAssistanceData), FOX_GROUP_FIELD(CameraRecoilData),
                   FOX_GROUP_FIELD(ShootData), FOX_GROUP_FIELD(MoveData), FOX_GROUP_FIELD(LocalData),
                   FOX_GROUP_FIELD(AutoShootData), FOX_GROUP_FIELD(MeleeGamePlayData),
                   FOX_GROUP_FIELD(TeamData), FOX_GROUP_FIELD(StateData), FOX_GROUP_FIELD(AimSensitivityData),
                   FOX_GROUP_FIELD(HealthData), FOX_GROUP_FIELD(HealData), FOX_GROUP_FIELD(GroundData),
                   FOX_GROUP_FIELD(GlowData), FOX_GROUP_FIELD(AimFOVData), FOX_GROUP_FIELD(GunRecoilData),
                   FOX_GROUP_FIELD(SwitchGunData), FOX_GROUP_FIELD(BotData), FOX_GROUP_FIELD(CurrentData),
                   FOX_GROUP_FIELD(ExperienceData), FOX_GROUP_FIELD(DeathData), FOX_GROUP_FIELD(PersonData),
                   FOX_GROUP_FIELD(NameData), FOX_GROUP_FIELD(AvatarData), FOX_GROUP_FIELD(SpawnedData))
};

}  // namespace fox::matchnet::protocol

namespace {

using namespace fox::shared::protocol;
using namespace fox::matchnet::protocol;

// Groups filled in one run of either side, and also the count that Run must return when each fill
// succeeded.
constexpr int kGroups = 100;

// The baseline makes a new group on each call, as the getter's side does, so the cost of
// allocating the group is part of both times. What remains between them is the way the fields are
// found and assigned.
std::shared_ptr<WeaponSizedGroup> ByHand(const UnitData& u) {
    auto g = std::make_shared<WeaponSizedGroup>();
    // This member is inherited from DataGroup; together with the 29 declared in the class it makes
    // 30 lookups.
    g->IdData = u.GetData<IdIntData>();
    g->InventorySharedData = u.GetData<InventorySharedData>();
    g->ViewData = u.GetData<ViewData>();
    g->DriverData = u.GetData<DriverData>();
    g->LookRotationData = u.GetData<LookRotationData>();
    g->AimAssistanceData = u.GetData<AimAssistanceData>();
    g->CameraRecoilData = u.GetData<CameraRecoilData>();
    g->ShootData = u.GetData<ShootData>();
    g->MoveData = u.GetData<MoveData>();
    g->LocalData = u.GetData<LocalData>();
    g->AutoShootData = u.GetData<AutoShootData>();
    g->MeleeGamePlayData = u.GetData<MeleeGamePlayData>();
    g->TeamData = u.GetData<TeamData>();
    g->StateData = u.GetData<StateData>();
    g->AimSensitivityData = u.GetData<AimSensitivityData>();
    g->HealthData = u.GetData<HealthData>();
    g->HealData = u.GetData<HealData>();
    g->GroundData = u.GetData<GroundData>();
    g->GlowData = u.GetData<GlowData>();
    g->AimFOVData = u.GetData<AimFOVData>();
    g->GunRecoilData = u.GetData<GunRecoilData>();
    g->SwitchGunData = u.GetData<SwitchGunData>();
    g->BotData = u.GetData<BotData>();
    // The lookup goes by component type, so it asks for CurrentClientData although the field is
    // called CurrentData.
    g->CurrentData = u.GetData<CurrentClientData>();
    g->ExperienceData = u.GetData<ExperienceData>();
    g->DeathData = u.GetData<DeathData>();
    g->PersonData = u.GetData<PersonData>();
    g->NameData = u.GetData<NameData>();
    g->AvatarData = u.GetData<AvatarData>();
    // Run reads this field to tell whether a group was filled, so leaving out this line would make
    // the check before the timing fail.
    g->SpawnedData = u.GetData<SpawnedData>();
    return g;
}

// Both sides go through this one loop, so its own cost is the same for each. The group is released
// at the end of every turn, which puts its destruction inside the timing as well.
template <class Fill>
long long Run(const UnitData& unit, Fill fill) {
    long long filled = 0;
    for (int i = 0; i < kGroups; ++i) {
        auto group = fill(unit);
        // Lets the pointer escape, so the compiler can't remove the allocation or the assignments
        // of a group that is dropped at once.
        benchmark::DoNotOptimize(group.get());
        // The comparison adds 1 or 0. The field is the last one in the group's list, and 100
        // filled groups give 100.
        filled += group->SpawnedData != nullptr;
    }
    return filled;
}

void BM_DataGroupGetterFill(benchmark::State& state) {
    CompositeData::DataList datas;
    // One component of every kind the test list offers, so the fields of the group find something
    // to point to.
    for (const auto& c : test::AllComponents()) datas.push_back(c.make());
    // Built once, outside the timing, and read by both sides as const, so both search the same
    // map.
    const UnitData unit(datas);
    // Done before the first group is requested and outside the timed part, so registration is not
    // counted in the ratio.
    DataGroupGetter::Register<WeaponSizedGroup>();
    // Wraps the template function in a callable object that can be handed to Run in the same way
    // as ByHand.
    auto ours = [](const UnitData& u) { return DataGroupGetter::GetDataGroupClient<WeaponSizedGroup>(u); };
    // Besides checking the result, this runs each side once, so work done only on first use falls
    // before the timing. If either count is not 100, the function returns early, because timing
    // half-empty groups would give a meaningless ratio.
    if (Run(unit, ours) != kGroups || Run(unit, ByHand) != kGroups) {
        state.SkipWithError("a group was not filled");
        return;
    }
    fox::bench::TimeAgainstBaseline(
        state, kGroups, "allocs_per_group", [&] { return Run(unit, ours); },
        [&] { return Run(unit, ByHand); });
}

}  // namespace

BENCHMARK(BM_DataGroupGetterFill)->UseManualTime();
