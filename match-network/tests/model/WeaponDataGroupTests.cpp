/*
 * Checks three things about the weapon side of the protocol: that data groups are filled from a
 * unit's components, that state multipliers follow those components, and that request signals
 * carry the id they were given. For the groups, one unit holding all known components is passed
 * through DataGroupGetter, and each field listed by the group type must come back non-null. The
 * groups point to the unit's own records, so views of one unit share state. The multipliers
 * instead keep a snapshot, which changes only when UpdateIndexes is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "match-network/protocol/model/AimDataGroup.h"
#include "match-network/protocol/model/AutoAimTargetData.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/EquipmentDisplayDataGroup.h"
#include "match-network/protocol/model/UIScaleData.h"
#include "match-network/protocol/model/UnitEquipmentDataGroup.h"
#include "match-network/protocol/model/UnitStateMultipliers.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "match-network/protocol/weapons/CalculateRecoilSignal.h"
#include "match-network/protocol/weapons/DropGlowSignal.h"
#include "match-network/protocol/weapons/DropHeatSignal.h"
#include "match-network/protocol/weapons/ItemActivationIntentSignal.h"
#include "match-network/protocol/weapons/MeleeAttackInputSignal.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "match-network/protocol/weapons/RequestToggleAimInputSignal.h"
#include "match-network/protocol/weapons/RequestToggleCrouchInputSignal.h"
#include "match-network/protocol/weapons/ShootAttemptSignal.h"
#include "match-network/protocol/weapons/ShowMeleeViewSignal.h"
#include "shared-logic/tests/data/DataTestComponents.h"

namespace fox::matchnet::protocol {
namespace {

using WeaponEquipment = ItemEquipmentData<std::shared_ptr<WeaponConstructData>>;

// Every component of the battle data model and the client's own records of a unit.
std::shared_ptr<shared::protocol::UnitData> FullUnit() {
    // A group field can only be filled when its component is in this list. A group that gains a
    // field of a new client-side type needs that type added to the second loop, or the test below
    // fails naming that field.
    shared::protocol::CompositeData::DataList datas;
    for (const auto& c : shared::protocol::test::AllComponents()) datas.push_back(c.make());
    // The element type is spelled out because the initializers are pointers to different classes;
    // each is converted to the shared IData base.
    for (std::shared_ptr<shared::protocol::IData> own : std::vector<std::shared_ptr<shared::protocol::IData>>{
             std::make_shared<WeaponEquipment>(), std::make_shared<EquipmentsInventoryData>(),
             std::make_shared<SelectedEquipmentData>(), std::make_shared<AnimatorsData>(),
             std::make_shared<EnemyDetectionData>(), std::make_shared<CharacterControllerData>(),
             std::make_shared<ABData>(), std::make_shared<AutoAimTargetData>(),
             std::make_shared<UIScaleData>()})
        datas.push_back(own);
    return std::make_shared<shared::protocol::UnitData>(datas);
}

// Takes the field list from TGroup::FoxGroupFields(), a tuple whose entries hold a name and a
// pointer to member, and runs one check for each entry through a comma fold. A field newly added
// to that list is covered without any change here. The failure text gives the group type and the
// field name.
template <class TGroup>
void ExpectEveryFieldFilled(const shared::protocol::UnitData& unit) {
    auto group = DataGroupGetter::GetDataGroupClient<TGroup>(unit);
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    // EXPECT_NE is a statement and cannot be an operand of the fold, hence the
                    // lambda that is called on the spot.
                    EXPECT_NE((*group).*field.member, nullptr)
                        << rt::TypeOf<TGroup>().FullName() << "." << field.name;
                }(),
                ...);
        },
        TGroup::FoxGroupFields());
}

TEST(WeaponDataGroupTest, AFullUnitFillsEveryFieldOfTheWeaponGroups) {
    auto unit = FullUnit();
    ExpectEveryFieldFilled<WeaponDataGroup>(*unit);
    ExpectEveryFieldFilled<EquipmentDisplayDataGroup>(*unit);
    ExpectEveryFieldFilled<AimDataGroup>(*unit);
    ExpectEveryFieldFilled<UnitEquipmentDataGroup>(*unit);
    auto weapons = DataGroupGetter::GetDataGroupClient<WeaponDataGroup>(*unit);
    // Pointer equality shows that the group refers to the record held by the unit, so a change
    // made through either is seen by the other.
    EXPECT_EQ(weapons->ItemEquipmentData, unit->GetData<WeaponEquipment>());
    EXPECT_EQ(weapons->CurrentData, unit->GetData<shared::protocol::CurrentClientData>());
    // One record shared by every view of the unit.
    EXPECT_EQ(weapons->MoveData, DataGroupGetter::GetDataGroupClient<AimDataGroup>(*unit)->MoveData);
}

TEST(UnitStateMultipliersTest, MultipliesTheFactorsOfTheStatesThatHeldAtTheLastUpdate) {
    auto group = std::make_shared<AimDataGroup>();
    // Only the two records whose flags the test changes are set on the group.
    group->ShootData = std::make_shared<shared::protocol::ShootData>();
    group->MoveData = std::make_shared<shared::protocol::MoveData>();
    UnitStateMultipliers multipliers(group);
    // The factors are distinct primes, so a product shows exactly which indexes were used. at()
    // throws for anything outside 0 to 3, so an index for a state that does not hold must never
    // reach f.
    const auto f = [](int index) { return std::vector<float>{2, 3, 5, 7}.at(static_cast<size_t>(index)); };
    EXPECT_FLOAT_EQ(multipliers.Mult(f), 16.0f);  // f(0) four times before any update
    multipliers.UpdateIndexes();
    // With no state held, f(0) counts once and the other states add no factor.
    EXPECT_FLOAT_EQ(multipliers.Mult(f), 2.0f);
    group->ShootData->IsAiming = true;
    group->MoveData->IsCrouching = true;
    EXPECT_FLOAT_EQ(multipliers.Mult(f), 2.0f);  // not seen until the next update
    multipliers.UpdateIndexes();
    // 2*3*5: the base factor and one for each of the two states now held.
    EXPECT_FLOAT_EQ(multipliers.Mult(f), 30.0f);
    group->MoveData->IsTackling = true;
    multipliers.UpdateIndexes();
    // Tackling adds f(3), so 30*7 = 210, on top of the states already held.
    EXPECT_FLOAT_EQ(multipliers.Mult(f), 210.0f);
}

TEST(WeaponRequestSignalTest, TheCountFormOfTheAimRequestNeverSetsTheAim) {
    auto id = std::make_shared<shared::protocol::IdIntData>(12);
    // The type of the second argument picks the constructor: a bool sets the aim, an int is a
    // count. The 3 below must therefore not be read as true.
    RequestToggleAimInputSignal set(id, true, false);
    RequestToggleAimInputSignal counted(id, 3, true);
    EXPECT_TRUE(set.AimSet);
    EXPECT_FALSE(counted.AimSet);
    EXPECT_TRUE(counted.Automatic);
    EXPECT_EQ(counted.Data(), id);
    // Every request names the unit it is addressed to.
    EXPECT_EQ(ReloadWeaponRequestSignal(id, true).Data, id);
    EXPECT_EQ(ShootAttemptSignal(id, [] { return false; }).Data, id);
    EXPECT_EQ(RequestToggleCrouchInputSignal(id).Data, id);
    EXPECT_EQ(ItemActivationIntentSignal("Primary", id).Data, id);
    EXPECT_EQ(MeleeAttackInputSignal(id).Data, id);
    // The drop signals, like the aim request, give the id through an accessor, while the other
    // requests expose it as a field.
    EXPECT_EQ(DropGlowSignal(id).Data(), id);
    EXPECT_EQ(DropHeatSignal(id).Data(), id);
    EXPECT_EQ(CalculateRecoilSignal(id).Data, id);
    EXPECT_EQ(ShowMeleeViewSignal(id, nullptr).Data, id);
}

}  // namespace
}  // namespace fox::matchnet::protocol
