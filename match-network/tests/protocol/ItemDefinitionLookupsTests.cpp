/*
 * Builds small item definition lists by hand and checks what the lookups return for them, from the
 * level lock of an item to single records and whole groups. An item leads to its records through a
 * wrapper, which holds a definitions object, which holds the list. Lookups may start at the
 * wrapper or at the definitions, and each of the two keeps its own cache of built groups. The last
 * test covers two small helpers, cached integer texts and list cloning.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match-network/protocol/definitions/IntExtension.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/definitions/ItemStateExtension.h"
#include "match-network/protocol/definitions/SafeCloneExtensions.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemHealDef.h"
#include "shared-logic/definitions/records/ItemLevelLockDef.h"

namespace fox::matchnet::protocol {
namespace {

std::shared_ptr<shared::ItemLevelLockDef> Lock(int level) {
    auto lock = std::make_shared<shared::ItemLevelLockDef>();
    lock->UnlockLevel = level;
    return lock;
}

// Nests the list the way the lookups expect it: the records go into a definitions object, that
// into a wrapper, and the wrapper becomes the item's one data entry.
std::shared_ptr<shared::protocol::Item> ItemWith(shared::protocol::ItemDefinitionData::DefList defs) {
    auto definitions = std::make_shared<shared::protocol::ItemDefinitionData>(std::move(defs));
    return std::make_shared<shared::protocol::Item>(shared::protocol::Item::DataList{
        std::make_shared<shared::protocol::WrappedDefinitionsData>(definitions)});
}

shared::protocol::ExperienceData Level(int level) {
    shared::protocol::ExperienceData e;
    e.Level = level;
    return e;
}

TEST(ItemDefinitionLookupsTest, AnItemIsLockedBelowItsUnlockLevel) {
    struct Case {
        std::shared_ptr<shared::protocol::Item> item;
        int level;
        bool locked;
        int lockedLevel;
    };
    // The unlock level itself is enough: with a lock at 10, level 9 is locked and level 10 is not.
    // An item without a lock record, or without data at all, reports 0 and is open at level 0. The
    // null item is expected to be locked at level -1 while still reporting 0.
    const Case cases[] = {
        {ItemWith({std::make_shared<shared::protocol::ItemDef>(), Lock(10)}), 9, true, 10},
        {ItemWith({std::make_shared<shared::protocol::ItemDef>(), Lock(10)}), 10, false, 10},
        {ItemWith({std::make_shared<shared::protocol::ItemDef>()}), 0, false, 0},
        {std::make_shared<shared::protocol::Item>(), 0, false, 0},
        {nullptr, -1, true, 0},
    };
    for (const auto& c : cases) {
        // No case expects -7, so a path that returns without writing the out parameter fails the
        // comparison below.
        int lockedLevel = -7;
        EXPECT_EQ(ItemStateExtension::IsItemLockedByLevel(c.item.get(), Level(c.level), lockedLevel),
                  c.locked)
            << c.level;
        EXPECT_EQ(lockedLevel, c.lockedLevel);
    }
}

// Derived from a definition the lookups search for.
class SpecialItemDef : public shared::protocol::ItemDef {
    FOX_INLINE_CLASS(SpecialItemDef, "Tests.SpecialItemDef", shared::protocol::ItemDef)
};

TEST(ItemDefinitionLookupsTest, DefinitionsAreFoundByExactType) {
    auto heal = std::make_shared<shared::protocol::ItemHealDef>();
    // The null entry comes first, so a search has to step over it before it reaches a record.
    shared::protocol::ItemDefinitionData defs(
        shared::protocol::ItemDefinitionData::DefList{nullptr, std::make_shared<SpecialItemDef>(), heal});
    // SpecialItemDef is an ItemDef by inheritance, yet the lookup finds nothing: it compares the
    // exact type, and a match by dynamic cast would return the derived record here.
    EXPECT_EQ(ItemClientExtensions::GetDefinition<shared::protocol::ItemDef>(defs), nullptr);
    EXPECT_EQ(ItemClientExtensions::GetDefinition<shared::protocol::ItemHealDef>(defs), heal);
    std::shared_ptr<shared::protocol::ItemHealDef> found;
    EXPECT_TRUE(ItemClientExtensions::TryGetDefinition(&defs, found));
    EXPECT_EQ(found, heal);

    // The wrapper gets a copy of the definitions object, but the copied list shares its records,
    // so the lookup below still returns the very same heal pointer.
    shared::protocol::WrappedDefinitionsData wrapped(
        std::make_shared<shared::protocol::ItemDefinitionData>(defs));
    EXPECT_EQ(ItemClientExtensions::GetDefinition<shared::protocol::ItemHealDef>(wrapped), heal);
    // The cast gives the null pointer a type so that the wrapper overload is chosen. Since found
    // still holds the heal record from before, the null check after it proves that a failed lookup
    // clears the out parameter.
    EXPECT_FALSE(ItemClientExtensions::TryGetDefinition(
        static_cast<const shared::protocol::WrappedDefinitionsData*>(nullptr), found));
    EXPECT_EQ(found, nullptr);
}

TEST(ItemDefinitionLookupsTest, AWrapperWithoutDefinitionsIsANullReference) {
    shared::protocol::WrappedDefinitionsData empty;
    // A wrapper that holds no definitions is an error, unlike a list without the wanted record,
    // which gives null. The matcher compares the whole message, so a change to its wording fails
    // here.
    EXPECT_THAT([&] { ItemClientExtensions::GetDefinition<shared::protocol::ItemDef>(empty); },
                ::testing::ThrowsMessage<rt::NullReferenceException>(
                    "<color=red>Cant cast type:** to CommonProtocol.ItemDefinitionData</color>"));
}

// A group with a single field, filled from the record of that type. When the list has no such
// record the build fails and the caller gets null instead of a group with an empty field.
class HealGroup : public rt::Object, public shared::protocol::IDefGroup {
    FOX_INLINE_CLASS(HealGroup, "Tests.HealGroup", rt::Object, shared::protocol::IDefGroup)
public:
    std::shared_ptr<shared::protocol::ItemHealDef> ItemHealDef;
    FOX_DATA_GROUP(HealGroup, FOX_GROUP_FIELD(ItemHealDef))
};

TEST(ItemDefinitionLookupsTest, TheWrapperCachesItsGroupsOverTheDefinitionsListAsItIsNow) {
    auto definitions = std::make_shared<shared::protocol::ItemDefinitionData>(
        shared::protocol::ItemDefinitionData::DefList{});
    // The wrapper shares this definitions object, so a record pushed into its list later is seen
    // from both sides.
    shared::protocol::WrappedDefinitionsData wrapped(definitions);
    EXPECT_EQ(ItemClientExtensions::GetDefinitionsGroup<HealGroup>(wrapped), nullptr);
    definitions->Defs->push_back(std::make_shared<shared::protocol::ItemHealDef>());
    // The wrapper remembers its failed build; the definitions' own cache is another.
    EXPECT_EQ(ItemClientExtensions::GetDefinitionsGroup<HealGroup>(wrapped), nullptr);
    // The definitions object is asked for this group for the first time here, after the push, so
    // it has no remembered failure and builds at once.
    auto own = ItemClientExtensions::GetDefinitionsGroup<HealGroup>(*definitions);
    ASSERT_NE(own, nullptr);
    // Drops the remembered null; until this call the wrapper would go on answering null although
    // the list now has the record.
    wrapped.InvalidateDataGroupCache<HealGroup>();
    auto built = ItemClientExtensions::GetDefinitionsGroup<HealGroup>(wrapped);
    ASSERT_NE(built, nullptr);
    // Two caches mean two group objects, but both point at the one heal record in the list.
    EXPECT_NE(built, own);
    EXPECT_EQ(built->ItemHealDef, own->ItemHealDef);
    EXPECT_EQ(wrapped.GetData<shared::protocol::ItemHealDef>(), own->ItemHealDef);

    shared::protocol::WrappedDefinitionsData empty;
    EXPECT_THROW(empty.GetDataGroup<HealGroup>(), rt::NullReferenceException);
}

TEST(ItemDefinitionLookupsTest, IntegerTextsAreMadeOnce) {
    const std::string& first = IntExtension::ToCachedString(-5);
    EXPECT_EQ(first, "-5");
    // Compares addresses, not text: the second call must return a reference to the stored string,
    // which also means that the first reference stayed valid.
    EXPECT_EQ(&IntExtension::ToCachedString(-5), &first);
    EXPECT_EQ(IntExtension::ToCachedString(2147483647), "2147483647");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and the
    // minus sign would apply only after the literal had its type.
    EXPECT_EQ(IntExtension::ToCachedString(-2147483647 - 1), "-2147483648");

    std::vector<int> list{1, 2};
    // For a list of plain ints the result is the same object, so a caller that changes it changes
    // the source.
    EXPECT_EQ(&SafeCloneExtensions::SafeClone(list), &list);
}

}  // namespace
}  // namespace fox::matchnet::protocol
