/*
 * Checks how typed data groups are filled from a unit's list of records, how model descriptions
 * compare, and how wrapper components hold records on game objects. The group tests build one unit
 * with many records and ask for several groups, by template type or by run-time type. Each group
 * takes the records it needs from that list, sharing the same objects. The wrapper test needs a
 * running engine, so it uses an engine fixture, while the others are plain tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/common/units/data/DataWrappers.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "battle/common/units/data/UnitDataGroups.h"
#include "battle/common/units/data/UnitRecords.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/model/AnimatorsData.h"
#include "match-network/protocol/model/CharacterControllerData.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/ImmortalityDataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ImmortalData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle {
namespace {

using matchnet::protocol::DataGroupGetter;

TEST(ConstructionDataGroups, TheGroupsFillFromOneUnitsRecords) {
    // The groups are registered before the first lookup, as the lookups below find them by type.
    RegisterUnitDataGroups();
    // Records kept in variables are later compared by pointer, which proves that a group shares
    // the unit's object. Those created inside the list are only checked for presence.
    auto id = std::make_shared<shared::protocol::IdIntData>(20);
    auto transform = std::make_shared<TransformData>();
    auto team = std::make_shared<shared::protocol::TeamData>();
    auto animators = std::make_shared<matchnet::protocol::AnimatorsData>();
    auto body = std::make_shared<BodyItemEquipmentData>();
    auto weapons = std::make_shared<WeaponItemEquipmentData>();
    const shared::protocol::UnitData unit(shared::protocol::CompositeData::DataList{
        id, transform, team, animators, body, weapons, std::make_shared<shared::protocol::DeathData>(),
        std::make_shared<shared::protocol::LocalData>(), std::make_shared<shared::protocol::DriverData>(),
        std::make_shared<matchnet::protocol::SelectedEquipmentData>(),
        std::make_shared<shared::protocol::ShootData>(),
        std::make_shared<matchnet::protocol::CharacterControllerData>(),
        std::make_shared<shared::protocol::MoveData>(), std::make_shared<shared::protocol::ViewData>(),
        std::make_shared<shared::protocol::ImmortalData>(),
        std::make_shared<shared::protocol::CurrentClientData>()});

    auto melee = DataGroupGetter::GetDataGroupClient<MeleeDataGroup>(unit);
    EXPECT_EQ(melee->IdData, id);
    // The unit carries both body and weapon equipment, and two groups use the same field name for
    // them. This one must pick the weapons, and the body group further down must pick the body.
    EXPECT_EQ(melee->ItemEquipmentData, weapons);
    EXPECT_EQ(melee->TransformData, transform);
    EXPECT_TRUE(melee->LocalData && melee->DriverData && melee->SelectedEquipmentData &&
                melee->AnimatorsData && melee->ShootData);
    auto death = DataGroupGetter::GetDataGroupClient<DeathAgentDataGroup>(unit);
    EXPECT_TRUE(death->IdData && death->TransformData && death->DeathData && death->TeamData);
    auto position = DataGroupGetter::GetDataGroupClient<PositionAgentDataGroup>(unit);
    EXPECT_EQ(position->TeamData, team);
    auto sync = DataGroupGetter::GetDataGroupClient<MovementAnimationSyncDataGroup>(unit);
    EXPECT_TRUE(sync->AnimatorsData && sync->CharacterControllerData && sync->MoveData && sync->ViewData);
    auto immortality = DataGroupGetter::GetDataGroupClient<matchnet::protocol::ImmortalityDataGroup>(unit);
    EXPECT_TRUE(immortality->DriverType && immortality->ImmortalData && immortality->CurrentClientData);
    auto equipment = DataGroupGetter::GetDataGroupClient<BodyEquipmentDataGroup>(unit);
    EXPECT_EQ(equipment->ItemEquipmentData, body);

    // By the type known at run time, as the battle context asks.
    auto byType = DataGroupGetter::GetDataGroupClient(rt::TypeOf<PositionAgentDataGroup>(), unit);
    // The result is dereferenced through a cast on the next line, so a missing group has to stop
    // the test here.
    ASSERT_TRUE(byType);
    // The run-time lookup returns a general group pointer, so the caller casts it down to reach
    // the fields.
    EXPECT_EQ(std::dynamic_pointer_cast<PositionAgentDataGroup>(byType)->TransformData, transform);
}

TEST(ConstructionDataGroups, ModelSetsCompareByTheirParts) {
    const UnitModelConstructorData empty;
    UnitModelConstructorData a;
    a.TemplatePaths = std::vector<BodyPartConstructionData>{{"Prefabs/Unit/Models/Vest", "M"}};
    // The copy has its own path list. Changing the material in b leaves a as it was, so the
    // inequality below comes from that one field.
    UnitModelConstructorData b = a;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(a, b);
    b.TemplatePaths->front().MatPath = "N";
    EXPECT_NE(a, b);
    // A set with parts also differs from one whose paths were never assigned, which is the state
    // IsEmpty reports.
    EXPECT_NE(a, empty);
}

class DataWrapperTest : public core::testing::CoreEngineTest {};

TEST_F(DataWrapperTest, AWrapperHoldsOnlyItsOwnRecordType) {
    auto* object = engine::GameObject::Create("Unit");
    auto* wrapper = object->AddComponent<TeamDataWrapper>();
    auto team = std::make_shared<shared::protocol::TeamData>();
    EXPECT_TRUE(wrapper->SetData(team));
    EXPECT_EQ(wrapper->data, team);
    // A record of another type is refused with false, and the record already held stays in place,
    // as the next check shows.
    EXPECT_FALSE(wrapper->SetData(std::make_shared<shared::protocol::DeathData>()));
    EXPECT_EQ(wrapper->Data(), team);
    // The wrapper can be found through its interface without knowing the record type. This is
    // checked while it is the only wrapper on the object, so the result is unambiguous.
    EXPECT_EQ(object->GetComponent<IDataWrapper>(), wrapper);

    auto* state = object->AddComponent<StateDataWrapper>();
    // Null is accepted and reported as success, unlike a record of the wrong type; the wrapper is
    // then simply empty.
    EXPECT_TRUE(state->SetData(nullptr));
    EXPECT_FALSE(state->Data());
    // The reported name comes from the type's registration and does not follow the C++ namespace,
    // so code that looks types up by name must use this form.
    EXPECT_EQ(object->AddComponent<UnitDataWrapper>()->GetType().FullName(), "Gameplay.Data.UnitDataWrapper");
}

}  // namespace
}  // namespace fox::battle
