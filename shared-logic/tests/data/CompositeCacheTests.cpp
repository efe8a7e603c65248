/*
 * Tests how composites of components find, cache and compare their parts. An Item looks components
 * up by type in its list and remembers the answer, misses included; groups of components are built
 * from the list and remembered apart from that. Changing the list does not always refresh these
 * entries, so many tests pin exactly which call leaves an old answer in place and which one drops
 * it. UnitData uses a map made in its constructor instead. The last tests cover identity, hashing
 * and the ids an inventory hands out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CompositeExtension.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/TypeMap.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/tests/data/DataTestComponents.h"

namespace fox::shared::protocol {
namespace {

// A component class B and a class D derived from it.
class BaseData : public rt::Object, public IData {
    FOX_INLINE_CLASS(BaseData, "Tests.Data.BaseData", rt::Object, IData)
};
class DerivedData : public BaseData {
    FOX_INLINE_CLASS(DerivedData, "Tests.Data.DerivedData", BaseData)
};

// Neither field is marked as nullable, so the group exists only for a composite that has both
// components.
class TeamGroup : public rt::Object, public IDataGroup {
    FOX_INLINE_CLASS(TeamGroup, "Tests.Data.TeamGroup", rt::Object, IDataGroup)
public:
    std::shared_ptr<IdIntData> IdData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    FOX_DATA_GROUP(TeamGroup, FOX_GROUP_FIELD(IdData), FOX_GROUP_FIELD(TeamData))
};
// The same, with the team optional; it inherits its id field.
class OptionalTeamGroup : public rt::Object, public IDataGroup {
    FOX_INLINE_CLASS(OptionalTeamGroup, "Tests.Data.OptionalTeamGroup", rt::Object, IDataGroup)
public:
    std::shared_ptr<IdIntData> IdData;
    FOX_DATA_GROUP(OptionalTeamGroup, FOX_GROUP_FIELD(IdData))
};
// Adds an optional team and a required amount to the inherited id, so that required, optional and
// inherited fields meet in one group.
class DerivedTeamGroup : public OptionalTeamGroup {
    FOX_INLINE_CLASS(DerivedTeamGroup, "Tests.Data.DerivedTeamGroup", OptionalTeamGroup)
public:
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    std::shared_ptr<shared::protocol::AmountData> AmountData;
    // The base entry brings the inherited id into the field table; without it the builder would
    // not know about that field.
    FOX_DATA_GROUP(DerivedTeamGroup, FOX_GROUP_BASE(OptionalTeamGroup), FOX_GROUP_FIELD(TeamData, CanBeNull),
                   FOX_GROUP_FIELD(AmountData))
};
class BaseGroup : public rt::Object, public IDataGroup {
    FOX_INLINE_CLASS(BaseGroup, "Tests.Data.BaseGroup", rt::Object, IDataGroup)
public:
    std::shared_ptr<BaseData> Base;
    // The nullable mark lets the group be built without a match, so a test can tell an empty field
    // from a group that failed.
    FOX_DATA_GROUP(BaseGroup, FOX_GROUP_FIELD(Base, CanBeNull))
};

// Builds an item around a component list whose order and duplicates the tests choose, as both
// affect the lookups.
std::shared_ptr<Item> NewItem(CompositeData::DataList datas) {
    return std::make_shared<Item>(std::move(datas));
}

TEST(ComponentCache, TheRunTimeBuilderMakesARegisteredGroupByItsTable) {
    // The builder below receives its type as a run-time value, so the group's field table must be
    // registered first.
    CompositeExtension::RegisterGroupType<DerivedTeamGroup>();
    // Holds two ids and no team, so one call covers both the duplicate rule and the optional
    // field.
    const std::vector<std::shared_ptr<IData>> datas{
        std::make_shared<IdIntData>(3), std::make_shared<AmountData>(2), std::make_shared<IdIntData>(4)};
    auto built = CompositeExtension::GetCompositeDataGroup(rt::TypeOf<DerivedTeamGroup>(), datas);
    auto* group = dynamic_cast<DerivedTeamGroup*>(built.get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->IdData->Id, 4);  // the later of two of one type
    EXPECT_EQ(group->TeamData, nullptr);
    EXPECT_EQ(group->AmountData->Amount, 2);
    // A required field missing: nothing; a type never registered: nothing.
    EXPECT_EQ(CompositeExtension::GetCompositeDataGroup(rt::TypeOf<DerivedTeamGroup>(),
                                                        std::vector<std::shared_ptr<IData>>{datas[0]}),
              nullptr);
    EXPECT_EQ(CompositeExtension::GetCompositeDataGroup(rt::TypeOf<TeamGroup>(), datas), nullptr);
}

TEST(ComponentCache, AFailedGroupIsRememberedUntilItsEntryGoes) {
    auto item = NewItem({std::make_shared<IdIntData>(1)});
    // The team is missing, so the group cannot be built, and that null result is stored as well.
    EXPECT_EQ(item->GetDataGroup<TeamGroup>(), nullptr);
    // Add refreshes the entry of the single component but not those of groups that could now be
    // complete.
    item->Add(std::make_shared<TeamData>());
    EXPECT_EQ(item->GetDataGroup<TeamGroup>(), nullptr);  // not built again
    // Drops the remembered failure for this one group type, so the next call builds it from the
    // current list.
    item->InvalidateDataGroupCache<TeamGroup>();
    auto group = item->GetDataGroup<TeamGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->IdData->Id, 1);
    EXPECT_EQ(group, item->GetDataGroup<TeamGroup>());  // the same group until invalidated
    // A group stays as built even when the components change.
    item->RemoveData<TeamData>();
    EXPECT_EQ(item->GetDataGroup<TeamGroup>(), group);
    // Clearing the cache forces a new build, which now fails because the team was removed above.
    item->ClearCache();
    EXPECT_EQ(item->GetDataGroup<TeamGroup>(), nullptr);
}

TEST(ComponentCache, FieldsThatCanBeNullAndInheritedFields) {
    auto item = NewItem({std::make_shared<IdIntData>(2), std::make_shared<AmountData>(3)});
    auto group = item->GetDataGroup<DerivedTeamGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->IdData->Id, 2);
    EXPECT_EQ(group->TeamData, nullptr);
    EXPECT_EQ(group->AmountData->Amount, 3);
    // The inherited field is required like its own.
    EXPECT_EQ(NewItem({std::make_shared<AmountData>(3)})->GetDataGroup<DerivedTeamGroup>(), nullptr);
    // One inherited field plus two of its own, counted from the table's type at compile time.
    EXPECT_EQ(std::tuple_size_v<decltype(DerivedTeamGroup::FoxGroupFields())>, 3u);
}

TEST(ComponentCache, DuplicatesAndSubclasses) {
    auto first = std::make_shared<TeamData>(std::uint8_t{1}, nullptr);
    auto second = std::make_shared<TeamData>(std::uint8_t{2}, nullptr);
    auto item = NewItem({std::make_shared<IdIntData>(1)});
    // AddDatas appends both although they share a class, whereas Add would drop the second.
    item->AddDatas({first, second});
    // The component lookup returns the first match in list order, unlike the group builder checked
    // next.
    EXPECT_EQ(item->GetData<TeamData>(), first);
    EXPECT_EQ(item->GetDataGroup<TeamGroup>()->TeamData, second);  // the builder takes the later

    auto derived = std::make_shared<DerivedData>();
    auto composite = NewItem({std::make_shared<IdIntData>(1), derived});
    // The lookup by run-time type wants the exact class, so the derived component does not count
    // as its base. The miss is remembered for this item.
    EXPECT_EQ(composite->GetData(rt::TypeOf<BaseData>()), nullptr);
    EXPECT_EQ(composite->GetData(rt::TypeOf<DerivedData>()), derived);
    // A new item is needed here: the one above already remembers a miss for the base type, and the
    // is-a lookup would answer from that.
    auto other = NewItem({std::make_shared<IdIntData>(1), derived});
    EXPECT_EQ(other->GetData<BaseData>(), derived);
    // The exact lookup then answers from the entry the is-a lookup stored under the same type.
    EXPECT_EQ(other->GetData(rt::TypeOf<BaseData>()), derived);
    // Group fields are filled by exact type too; the nullable mark is why the group still exists.
    EXPECT_EQ(composite->GetDataGroup<BaseGroup>()->Base, nullptr);
    std::shared_ptr<DerivedData> out;
    // This overload takes the wanted type from the variable and reports success in its return
    // value.
    EXPECT_TRUE(composite->GetData(out));
    EXPECT_EQ(out, derived);
}

TEST(ComponentCache, MissesAreRememberedAndBothLookupsShareEntries) {
    auto item = NewItem({std::make_shared<IdIntData>(1)});
    EXPECT_EQ(item->GetData<HealthData>(), nullptr);
    auto health = std::make_shared<HealthData>();
    // AddDatas changes the list but leaves the cache alone, so the miss remembered above still
    // hides the new component.
    item->AddDatas({health});
    EXPECT_EQ(item->GetData<HealthData>(), nullptr);
    EXPECT_EQ(item->GetData(rt::TypeOf<HealthData>()), nullptr);  // the same entry
    // Dropping the entry makes the next lookup search the list again.
    item->InvalidateDataCache<HealthData>();
    EXPECT_EQ(item->GetData(rt::TypeOf<HealthData>()), health);
    // Takes the component out of the list but not out of the cache, so a caller can still be given
    // a removed component.
    item->RemoveData<HealthData>();
    EXPECT_EQ(item->GetData<HealthData>(), health);  // still cached

    // Add records what it appends, over a remembered miss.
    EXPECT_EQ(item->GetData<AmountData>(), nullptr);
    auto amount = std::make_shared<AmountData>(1);
    item->Add(amount);
    EXPECT_EQ(item->GetData<AmountData>(), amount);
    item->Add(std::make_shared<AmountData>(2));  // one of that class is there: dropped
    // The id and the first amount: the health component was removed and the second amount was
    // refused.
    EXPECT_EQ(item->Datas->size(), 2u);
    EXPECT_THROW(item->Add(nullptr), rt::NullReferenceException);

    int calls = 0;
    // Adds the amount, 1, so the total shows both that the callback ran and what it received. The
    // absent component and the null callback below add nothing.
    item->ProcessData<AmountData>([&](const std::shared_ptr<AmountData>& a) { calls += a->Amount; });
    item->ProcessData<NameData>([&](const std::shared_ptr<NameData>&) { ++calls; });
    item->ProcessData<AmountData>(nullptr);
    EXPECT_EQ(calls, 1);
    // Empties the list alone; the cached amount outlives it until its entry is invalidated.
    item->ClearData();
    EXPECT_TRUE(item->Datas->empty());
    EXPECT_EQ(item->GetData<AmountData>(), amount);
}

TEST(ComponentCache, AUnitMapsExactTypesFromItsConstructorOnly) {
    auto derived = std::make_shared<DerivedData>();
    auto team1 = std::make_shared<TeamData>();
    auto team2 = std::make_shared<TeamData>();
    // The list keeps all four components, but the map has one place per exact type, so the second
    // team replaces the first there.
    UnitData unit({std::make_shared<IdIntData>(3), derived, team1, team2});
    EXPECT_EQ(unit.Datas->size(), 4u);
    EXPECT_EQ(unit.GetData<TeamData>(), team2);  // the later one in the map
    EXPECT_EQ(unit.GetData<BaseData>(), nullptr);
    EXPECT_EQ(unit.GetData<DerivedData>(), derived);
    // The templated lookup cannot be virtual, so the static type decides which version runs.
    // Through the base reference the list is searched with the is-a rule, which finds the derived
    // component and the first team.
    const CompositeData& base = unit;
    EXPECT_EQ(base.GetData<BaseData>(), derived);
    EXPECT_EQ(base.GetData<TeamData>(), team1);
    // Goes into the list but not into the map made by the constructor, so the unit's own templated
    // lookup misses it while the run-time overload finds it.
    unit.Add(std::make_shared<HealthData>());
    EXPECT_EQ(unit.GetData<HealthData>(), nullptr);
    EXPECT_NE(unit.GetData(rt::TypeOf<HealthData>()), nullptr);
}

TEST(ComponentCache, TheTypeMapKeepsEveryEntryThroughGrowthAndErasure) {
    std::vector<const rt::Type*> types;
    // Takes the run-time type of a sample of each component to get many different keys; the
    // samples themselves are not kept.
    for (const auto& c : test::AllComponents()) types.push_back(&c.make()->GetType());
    TypeMap<int> map;
    // Storing the index as the value makes an entry that ended up under the wrong key visible.
    for (size_t i = 0; i < types.size(); ++i) map.Set(types[i], static_cast<int>(i));
    // Erases the even positions, so the surviving entries have gaps among them and must still be
    // found.
    for (size_t i = 0; i < types.size(); i += 2) EXPECT_TRUE(map.Erase(types[i]));
    EXPECT_FALSE(map.Erase(types[0]));
    // With an odd count the larger half is erased: of 5 types, positions 0, 2 and 4 go and 5 / 2 =
    // 2 remain.
    EXPECT_EQ(map.Size(), types.size() / 2);
    for (size_t i = 0; i < types.size(); ++i) {
        const int* found = map.Find(types[i]);
        if (i % 2 == 0) {
            EXPECT_EQ(found, nullptr) << i;
        } else {
            ASSERT_NE(found, nullptr) << i;
            EXPECT_EQ(*found, static_cast<int>(i));
        }
    }
    // Setting a key that is present replaces its value.
    map.Set(types[1], -1);
    EXPECT_EQ(*map.Find(types[1]), -1);
    map.Clear();
    EXPECT_EQ(map.Find(types[1]), nullptr);
}

TEST(CompositeIdentity, IdsAndComposites) {
    IdIntData five(5);
    // The cast picks the overload for any object, which has to compare the class as well as the
    // number; an equipment id of 5 is therefore not equal to this one.
    EXPECT_TRUE(five.Equals(static_cast<const rt::Object*>(std::make_shared<IdIntData>(5).get())));
    EXPECT_EQ(five.GetHashCode(), IdIntData(5).GetHashCode());
    EXPECT_FALSE(five.Equals(static_cast<const rt::Object*>(std::make_shared<EquipmentIdData>(5).get())));
    // The static comparison accepts null on either side, and two nulls count as equal.
    EXPECT_FALSE(IdIntData::AreEqual(&five, nullptr));
    EXPECT_TRUE(IdIntData::AreEqual(nullptr, nullptr));
    EXPECT_EQ(five.ToString(), "5");
    EXPECT_EQ(IdStringData(std::string("UNIT_1")).ToString(), "UNIT_1");
    EXPECT_EQ(IdStringData(std::string("A")).GetHashCode(), IdStringData(std::string("A")).GetHashCode());

    auto unitA = std::make_shared<UnitData>(CompositeData::DataList{std::make_shared<IdIntData>(5)});
    auto unitB = std::make_shared<UnitData>(
        CompositeData::DataList{std::make_shared<IdIntData>(5), std::make_shared<HealthData>()});
    auto item = NewItem({std::make_shared<IdIntData>(5)});
    // Equality of composites rests on the class and the id; the extra health component makes no
    // difference.
    EXPECT_TRUE(*unitA == *unitB);
    // Both have id 5, but an item and a unit are different classes.
    EXPECT_FALSE(unitA->Equals(item.get()));
    EXPECT_EQ(unitA->GetHashCode(), 5);
    auto named1 = NewItem({std::make_shared<NameData>(std::string("a"))});
    auto named2 = NewItem({std::make_shared<NameData>(std::string("b"))});
    EXPECT_EQ(named1->Id(), nullptr);
    // Neither has an id, and two missing ids compare as equal although the names differ. Hashing
    // has no such fallback and throws, so a composite without an id cannot be a hash key.
    EXPECT_TRUE(named1->Equals(named2.get()));
    EXPECT_THROW(named1->GetHashCode(), rt::NullReferenceException);
    // An empty list throws, while a list with components but no id gives null as above.
    EXPECT_THROW(NewItem({})->Id(), std::out_of_range);
    EXPECT_FALSE(CompositeData::AreEqual(unitA.get(), nullptr));
}

TEST(CompositeIdentity, InventoryIdsFollowTheLastItem) {
    Inventory inventory;
    // The first id in an empty inventory is 0.
    EXPECT_EQ(inventory.AddWithIdAllocation({})->Id()->Id, 0);
    inventory._Items->push_back(NewItem({std::make_shared<IdIntData>(7)}));
    // The ids now run 40, 0, 7. The next one is the last item's id plus one, so 8 and not 41; code
    // that reorders the list therefore changes which ids are handed out and could repeat one.
    inventory._Items->insert(inventory._Items->begin(), NewItem({std::make_shared<IdIntData>(40)}));
    auto added = inventory.AddWithIdAllocation({std::make_shared<AmountData>(2)});
    EXPECT_EQ(added->Id()->Id, 8);
    // The id component is part of the item's data, so both ways of asking give the same object.
    EXPECT_EQ(added->GetData<IdIntData>(), added->Id());
    EXPECT_EQ(inventory.GetUniqueData<AmountData>()->Amount, 2);
}

}  // namespace
}  // namespace fox::shared::protocol
