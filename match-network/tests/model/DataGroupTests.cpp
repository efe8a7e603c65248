/*
 * Checks how groups of component pointers are filled from a unit or an item, compared by id, and
 * looked up across a list of items. DataGroupGetter finds a known type for the requested group and
 * assigns the unit's components to the fields in that type's table, matching by component type.
 * DataGroupExtensions works on lists and uses the groups that the items themselves build. The
 * helpers create units with all components, or all but one, and most checks compare pointers, so a
 * copied component would fail. Registering a group changes a list shared by the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "core/utils/InvalidOperationException.h"
#include "match-network/protocol/model/AvatarDataGroup.h"
#include "match-network/protocol/model/CameraDataGroup.h"
#include "match-network/protocol/model/CardItemDataGroup.h"
#include "match-network/protocol/model/CaseDataGroup.h"
#include "match-network/protocol/model/DamagePushDataGroup.h"
#include "match-network/protocol/model/DamageReceiverDataGroup.h"
#include "match-network/protocol/model/DamageSourceDataGroup.h"
#include "match-network/protocol/model/DataGroupExtensions.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/DefinitionsGroup.h"
#include "match-network/protocol/model/EquipableDataGroup.h"
#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "match-network/protocol/model/GamePlayDataGroup.h"
#include "match-network/protocol/model/HealthFeedBackDataGroup.h"
#include "match-network/protocol/model/ImmortalityDataGroup.h"
#include "match-network/protocol/model/InputGroup.h"
#include "match-network/protocol/model/InventoryDataGroup.h"
#include "match-network/protocol/model/LevelDataGroup.h"
#include "match-network/protocol/model/MiniMapDataGroup.h"
#include "match-network/protocol/model/PersonDataGroup.h"
#include "match-network/protocol/model/RagdollDataGroup.h"
#include "match-network/protocol/model/RewardItemDataGroup.h"
#include "match-network/protocol/model/RewardSplitDataGroup.h"
#include "match-network/protocol/model/SpawnDataGroup.h"
#include "match-network/protocol/model/SpendGroup.h"
#include "match-network/protocol/model/SwitchWeaponDataGroup.h"
#include "match-network/protocol/model/TpsCameraTargetDataGroup.h"
#include "match-network/protocol/model/UnitStateDataGroup.h"
#include "shared-logic/data/AimAssistanceData.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/tests/data/DataTestComponents.h"

namespace fox::matchnet::protocol {

// Groups of the tests' own: one the getter does not know, one registered by the test as a layer above
// would, and one derived from a known group.
class UnknownGroup : public rt::Object, public shared::protocol::IDataGroup {
    // Implements the interface directly and so has no IdData, unlike the next group. It is never
    // registered.
    FOX_INLINE_CLASS(UnknownGroup, "Tests.UnknownGroup", rt::Object, shared::protocol::IDataGroup)
public:
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    FOX_DATA_GROUP(UnknownGroup, FOX_GROUP_FIELD(TeamData))
};
// Inherits IdData from DataGroup but is never registered either, which shows whether the base
// class alone is enough to have the id filled.
class UnknownIdGroup : public DataGroup {
    FOX_INLINE_CLASS(UnknownIdGroup, "Tests.UnknownIdGroup", DataGroup)
public:
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    FOX_DATA_GROUP(UnknownIdGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(TeamData))
};
// Registered by the missing-component test. Its table mixes component fields with one of a plain
// object type, to show that such a field is tolerated and stays null.
class AimLikeGroup : public DataGroup {
    FOX_INLINE_CLASS(AimLikeGroup, "Tests.AimLikeGroup", DataGroup)
public:
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::AimAssistanceData> AimAssistanceData;
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    std::shared_ptr<rt::Object> HitSceneObject;  // not a component: never filled
    FOX_DATA_GROUP(AimLikeGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(ViewData),
                   FOX_GROUP_FIELD(AimAssistanceData), FOX_GROUP_FIELD(ShootData),
                   FOX_GROUP_FIELD(HitSceneObject))
};
// Adds one field to a known group without being registered, so NameData appears in this type's own
// table but not in the one the getter uses.
class DerivedCameraGroup : public CameraDataGroup {
    FOX_INLINE_CLASS(DerivedCameraGroup, "Tests.DerivedCameraGroup", CameraDataGroup)
public:
    std::shared_ptr<shared::protocol::NameData> NameData;
    FOX_DATA_GROUP(DerivedCameraGroup, FOX_GROUP_BASE(CameraDataGroup), FOX_GROUP_FIELD(NameData))
};

namespace {

using GunGroup = GamePlayDataGroup<shared::protocol::GunGamePlayData>;
using ConsumableGroup = GamePlayDataGroup<shared::protocol::ConsumableGamePlayData>;

// Each make() call creates a new component, so a pointer found in a group can come from this unit
// alone.
std::shared_ptr<shared::protocol::UnitData> UnitWithEveryComponent() {
    shared::protocol::CompositeData::DataList datas;
    for (const auto& c : shared::protocol::test::AllComponents()) datas.push_back(c.make());
    return std::make_shared<shared::protocol::UnitData>(datas);
}

// Leaves out the component whose run-time type is exactly the given one; a type derived from it
// would stay in.
std::shared_ptr<shared::protocol::UnitData> UnitWithout(const rt::Type& left) {
    shared::protocol::CompositeData::DataList datas;
    for (const auto& c : shared::protocol::test::AllComponents())
        if (auto d = c.make(); d->GetType() != left) datas.push_back(d);
    return std::make_shared<shared::protocol::UnitData>(datas);
}

// A null id is allowed and used on purpose in the equality and hash checks.
template <class TGroup>
std::shared_ptr<TGroup> WithId(std::shared_ptr<shared::protocol::IdIntData> id) {
    auto group = std::make_shared<TGroup>();
    group->IdData = std::move(id);
    return group;
}

// Every field of the group's table against the unit's component of the field's type.
template <class TGroup>
void ExpectFilledFrom(const TGroup& group, const shared::protocol::UnitData& unit) {
    // The table is a tuple of field descriptors. The fold runs the inner lambda once per field,
    // and each descriptor supplies the member pointer and the component type to look up in the
    // unit.
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using C = typename std::remove_cvref_t<decltype(field)>::component_type;
                    // The null check is needed beside the comparison: a field left null would
                    // otherwise equal a component that the unit does not have.
                    EXPECT_NE(group.*field.member, nullptr)
                        << rt::TypeOf<TGroup>().FullName() << "." << field.name;
                    EXPECT_EQ(group.*field.member, unit.GetData<C>())
                        << rt::TypeOf<TGroup>().FullName() << "." << field.name;
                }(),
                ...);
        },
        TGroup::FoxGroupFields());
}

TEST(DataGroupTest, GroupsComparedByIdAreEqualByTheIdsValue) {
    auto gun = [](std::shared_ptr<shared::protocol::IdIntData> id) {
        return WithId<GunGroup>(std::move(id));
    };
    auto set = [](std::shared_ptr<shared::protocol::IdIntData> id) {
        return WithId<EquipmentItemDataGroup>(std::move(id));
    };
    auto five = [] { return std::make_shared<shared::protocol::IdIntData>(5); };

    // The two groups and their ids are separate objects, so equality here rests on the value 5 and
    // not on addresses. The temporaries behind get() live until the end of the statement.
    EXPECT_TRUE(GunGroup::AreEqual(gun(five()).get(), gun(five()).get()));
    EXPECT_TRUE(*gun(five()) == *gun(five()));
    EXPECT_EQ(gun(five())->GetHashCode(), gun(five())->GetHashCode());
    // The hash is the id's value XORed with 397: 5 ^ 397 is 392. A missing id counts as 0, which
    // leaves 397 itself.
    EXPECT_EQ(gun(five())->GetHashCode(), 5 ^ 397);
    EXPECT_EQ(gun(nullptr)->GetHashCode(), 397);
    // Two groups without an id are equal to each other, but a missing id never equals a present
    // one.
    EXPECT_TRUE(*gun(nullptr) == *gun(nullptr));
    EXPECT_FALSE(*gun(nullptr) == *gun(five()));
    EXPECT_TRUE(*gun(five()) != *gun(std::make_shared<shared::protocol::IdIntData>(6)));
    // One null pointer makes the groups unequal, and two null pointers count as equal.
    EXPECT_FALSE(GunGroup::AreEqual(gun(five()).get(), nullptr));
    EXPECT_TRUE(GunGroup::AreEqual(nullptr, nullptr));

    // This group uses the plain id as its hash, with 0 for a missing id. The hash is thus not the
    // same across group types, even for equal ids.
    EXPECT_EQ(set(nullptr)->GetHashCode(), 0);
    EXPECT_EQ(set(std::make_shared<shared::protocol::IdIntData>(7))->GetHashCode(), 7);
    EXPECT_TRUE(*set(five()) == *set(five()));
    // The set holds pointers but hashes and compares by id, so the two groups with id 5 collapse
    // into one and the group without an id is the second entry.
    std::unordered_set<std::shared_ptr<EquipmentItemDataGroup>, shared::protocol::IdDataHash,
                       shared::protocol::IdDataEqual>
        sets{set(five()), set(five()), set(nullptr)};
    EXPECT_EQ(sets.size(), 2u);

    // Another run-time class with the same id is not equal, whatever the id says.
    auto consumable = WithId<ConsumableGroup>(five());
    // The cast selects the comparison with any object, which looks at the run-time class first.
    // Both groups have id 5 and still differ.
    EXPECT_FALSE(gun(five())->Equals(static_cast<const rt::Object*>(consumable.get())));
    EXPECT_FALSE(gun(five())->Equals(static_cast<const rt::Object*>(nullptr)));
    EXPECT_EQ(GunGroup::StaticType().FullName(),
              "CommonProtocol.Data.GamePlayDataGroup`1[[CommonProtocol.Data.GunGamePlayData]]");
}

using KnownGroups =
    std::tuple<EquipableDataGroup, EquipmentItemDataGroup, LevelDataGroup, DefinitionsGroup, CaseDataGroup,
               CardItemDataGroup, ImmortalityDataGroup, RewardItemDataGroup, RewardSplitDataGroup,
               MiniMapDataGroup, InventoryDataGroup, UnitStateDataGroup, AvatarDataGroup, InputGroup,
               DamagePushDataGroup, DamageSourceDataGroup, DamageReceiverDataGroup, HealthFeedBackDataGroup,
               RagdollDataGroup, SpendGroup, CameraDataGroup, TpsCameraTargetDataGroup, SwitchWeaponDataGroup,
               PersonDataGroup, SpawnDataGroup>;

TEST(DataGroupGetterTest, KnowsTheGroupsOfThisFolderInTestOrder) {
    std::vector<std::string> names;
    // Copying the names gives a readable difference on failure, where the type pointers would show
    // nothing but addresses.
    for (const auto* type : DataGroupGetter::KnownTypes()) names.push_back(type->FullName());
    std::vector<std::string> expected;
    // The tuple of default-built groups serves only to carry the types, and the fold visits them
    // in declaration order. The order of KnownGroups is therefore part of what is tested.
    std::apply(
        [&](const auto&... group) { (expected.push_back(rt::TypeOf<decltype(group)>().FullName()), ...); },
        KnownGroups{});
    // Groups registered from above come after these.
    ASSERT_GE(names.size(), expected.size());
    // Another test in the same process may already have registered its own group, so the tail is
    // cut off before comparing. The size check ahead of it makes sure that this shortens the list
    // and never pads it with empty names.
    names.resize(expected.size());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(expected.front(), "CommonProtocol.Data.EquipableDataGroup");
    EXPECT_EQ(expected.back(), "GamePlay.Construction.SpawnDataGroup");
}

// Runs the field check on all groups in KnownGroups against one unit. A new known group needs an
// entry in that tuple to be covered, and a component in AllComponents for each of its fields.
TEST(DataGroupGetterTest, FillsEveryKnownGroupFromAUnitWithEveryComponent) {
    auto unit = UnitWithEveryComponent();
    std::apply(
        [&](const auto&... group) {
            (ExpectFilledFrom(
                 *DataGroupGetter::GetDataGroupClient<std::remove_cvref_t<decltype(group)>>(*unit), *unit),
             ...);
        },
        KnownGroups{});
}

TEST(DataGroupGetterTest, FieldsNamedApartFromTheirTypeAndFieldsOfOneTypeGetTheUnitsComponent) {
    auto unit = UnitWithEveryComponent();
    auto immortality = DataGroupGetter::GetDataGroupClient<ImmortalityDataGroup>(*unit);
    // CurrentData and CurrentClientData have the same component type, so both receive the same
    // pointer. The field's name plays no part in the match.
    EXPECT_EQ(immortality->CurrentData, unit->GetData<shared::protocol::CurrentClientData>());
    EXPECT_EQ(immortality->CurrentData, immortality->CurrentClientData);
    // The field is called DriverType but its component type is DriverData, and that type decides
    // what it gets.
    EXPECT_EQ(immortality->DriverType, unit->GetData<shared::protocol::DriverData>());
    EXPECT_EQ(immortality->IdData, unit->GetData<shared::protocol::IdIntData>());
    // LeveData, AvataData, WrappedSettingsData and WrappedDefinitions also differ from their
    // component names. They are filled all the same, so renaming such a field does not change what
    // the getter puts in it.
    EXPECT_EQ(DataGroupGetter::GetDataGroupClient<RewardSplitDataGroup>(*unit)->LeveData,
              unit->GetData<shared::protocol::LevelData>());
    EXPECT_EQ(DataGroupGetter::GetDataGroupClient<AvatarDataGroup>(*unit)->AvataData,
              unit->GetData<shared::protocol::AvatarData>());
    EXPECT_EQ(DataGroupGetter::GetDataGroupClient<EquipableDataGroup>(*unit)->WrappedSettingsData,
              unit->GetData<shared::protocol::WrappedDefinitionsData>());
    EXPECT_EQ(DataGroupGetter::GetDataGroupClient<SpendGroup>(*unit)->WrappedDefinitions,
              unit->GetData<shared::protocol::WrappedDefinitionsData>());
}

TEST(DataGroupGetterTest, AMissingComponentLeavesOnlyItsFieldNull) {
    auto unit = UnitWithout(rt::TypeOf<shared::protocol::HealthData>());
    // The getter still returns a group when a component is missing, so callers have to check each
    // field they use instead of the group pointer.
    auto camera = DataGroupGetter::GetDataGroupClient<CameraDataGroup>(*unit);
    EXPECT_EQ(camera->HealthData, nullptr);
    EXPECT_NE(camera->IdData, nullptr);
    EXPECT_NE(camera->ViewData, nullptr);
    EXPECT_NE(camera->MaxHealthMapData, nullptr);
    EXPECT_NE(camera->TeamData, nullptr);

    // A composite's own group of the same type is not built without it.
    EXPECT_EQ(unit->CompositeData::GetDataGroup<CameraDataGroup>(), nullptr);

    // A group registered from above, as the weapon group will be: without aim assistance only that
    // field is null, and a field of no component type stays null.
    DataGroupGetter::Register<AimLikeGroup>();
    // The unit is a temporary that is gone after this statement. The group's shared pointers keep
    // the components alive for the checks below.
    auto aim = DataGroupGetter::GetDataGroupClient<AimLikeGroup>(
        *UnitWithout(rt::TypeOf<shared::protocol::AimAssistanceData>()));
    EXPECT_EQ(aim->AimAssistanceData, nullptr);
    EXPECT_EQ(aim->HitSceneObject, nullptr);
    EXPECT_NE(aim->IdData, nullptr);
    EXPECT_NE(aim->ViewData, nullptr);
    EXPECT_NE(aim->ShootData, nullptr);
    // Registration adds to the end of the list, and the entry is the address of the type object,
    // so pointers can be compared.
    EXPECT_EQ(DataGroupGetter::KnownTypes().back(), &rt::TypeOf<AimLikeGroup>());
}

TEST(DataGroupGetterTest, AGroupOfAnUnknownTypeComesBackAsConstructed) {
    auto unit = UnitWithEveryComponent();
    // The result is dereferenced directly: an unknown type gives a real object with empty fields,
    // not a null pointer. The unit has TeamData, so the null comes from the type being unknown.
    EXPECT_EQ(DataGroupGetter::GetDataGroupClient<UnknownGroup>(*unit)->TeamData, nullptr);
    // DataGroup itself is no known type: its id is not filled for a group derived from it alone.
    auto withId = DataGroupGetter::GetDataGroupClient<UnknownIdGroup>(*unit);
    EXPECT_EQ(withId->IdData, nullptr);
    EXPECT_EQ(withId->TeamData, nullptr);
    // Neither is a gameplay group of an item.
    EXPECT_EQ(DataGroupGetter::GetDataGroupClient<GunGroup>(*unit)->GamePlayData, nullptr);
}

TEST(DataGroupGetterTest, AGroupDerivedFromAKnownOneIsFilledAsThatOne) {
    auto unit = UnitWithEveryComponent();
    // The request is for the derived type and the result is one too, but the fields come from
    // CameraDataGroup's table.
    auto group = DataGroupGetter::GetDataGroupClient<DerivedCameraGroup>(*unit);
    EXPECT_EQ(group->ViewData, unit->GetData<shared::protocol::ViewData>());
    EXPECT_EQ(group->IdData, unit->GetData<shared::protocol::IdIntData>());
    EXPECT_EQ(group->NameData, nullptr);  // not in the known base's table
}

TEST(DataGroupGetterTest, ReadsOnlyTheComponentsGivenToTheUnitsConstructor) {
    auto unit = UnitWithout(rt::TypeOf<shared::protocol::TeamData>());
    // The unit was built without TeamData, so this late addition is the one place it could come
    // from. The null below shows that the getter does not look there.
    unit->Add(std::make_shared<shared::protocol::TeamData>());
    EXPECT_EQ(DataGroupGetter::GetDataGroupClient<CameraDataGroup>(*unit)->TeamData, nullptr);
}

// Holds the components that let the item build a GunGroup. The gameplay data is what sets it apart
// from the small items mixed into the same list below.
std::shared_ptr<shared::protocol::Item> GunItem(std::int32_t id) {
    return std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id),
        std::make_shared<shared::protocol::GunGamePlayData>(),
        std::make_shared<shared::protocol::WrappedDefinitionsData>(),
        std::make_shared<shared::protocol::ItemConfigData>()});
}

TEST(DataGroupExtensionsTest, CollectionLookups) {
    const std::vector<std::shared_ptr<shared::protocol::Item>> none;
    // An empty list gives an empty result when all groups are asked for, but throws when one is,
    // because there is no group to return.
    EXPECT_TRUE(DataGroupExtensions::GetDataGroupAll<GunGroup>(none).empty());
    EXPECT_THROW(DataGroupExtensions::GetDataGroup<GunGroup>(none), core::InvalidOperationException);

    // Only the items with ids 2 and 4 can form a GunGroup, at positions 1 and 3 of the list.
    const std::vector<std::shared_ptr<shared::protocol::Item>> items{
        shared::protocol::test::SmallItem(1), GunItem(2), shared::protocol::test::SmallItem(3), GunItem(4)};
    // A list that has items but none able to form the group throws just as the empty one does.
    EXPECT_THROW(DataGroupExtensions::GetDataGroup<LevelDataGroup>(items), core::InvalidOperationException);
    // With several matches the first in list order is returned, here id 2.
    EXPECT_EQ(DataGroupExtensions::GetDataGroup<GunGroup>(items)->IdData->Id, 2);
    auto all = DataGroupExtensions::GetDataGroupAll<GunGroup>(items);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->IdData->Id, 2);
    EXPECT_EQ(all[1]->IdData->Id, 4);
    // The groups are the composites' cached ones.
    EXPECT_EQ(all[1], items[3]->GetDataGroup<GunGroup>());

    // The id passed in is a new object, so the search goes by its value and not by its address.
    EXPECT_EQ(DataGroupExtensions::GetDataGroupById<GunGroup>(
                  items, std::make_shared<shared::protocol::IdIntData>(4)),
              all[1]);
    // Item 3 exists but cannot form a GunGroup, and the lookup gives null, the same as for the
    // unknown id 9 that follows. Unlike GetDataGroup, the lookups by id do not throw when nothing
    // fits.
    EXPECT_EQ(DataGroupExtensions::GetDataGroupById<GunGroup>(
                  items, std::make_shared<shared::protocol::IdIntData>(3)),
              nullptr);
    EXPECT_EQ(DataGroupExtensions::GetDataGroupById<GunGroup>(
                  items, std::make_shared<shared::protocol::IdIntData>(9)),
              nullptr);
    // Looks up a single component instead of a group, so item 3 does yield a result here.
    EXPECT_EQ(DataGroupExtensions::GetDataById<shared::protocol::DefIdData>(
                  items, std::make_shared<shared::protocol::IdIntData>(3)),
              items[2]->GetData<shared::protocol::DefIdData>());
    EXPECT_EQ(DataGroupExtensions::GetDataById<shared::protocol::DefIdData>(
                  items, std::make_shared<shared::protocol::IdIntData>(9)),
              nullptr);

    // The null entry stands last on purpose. GetDataGroup stops at the first match and never
    // reaches it, while GetDataGroupAll has to visit each entry and throws on the null one.
    const std::vector<std::shared_ptr<shared::protocol::Item>> withNull{GunItem(1), nullptr};
    EXPECT_EQ(DataGroupExtensions::GetDataGroup<GunGroup>(withNull)->IdData->Id, 1);
    EXPECT_THROW(DataGroupExtensions::GetDataGroupAll<GunGroup>(withNull), rt::NullReferenceException);
}

}  // namespace
}  // namespace fox::matchnet::protocol
