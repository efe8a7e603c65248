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

namespace fox::protocol {
namespace {

std::shared_ptr<shared::ItemLevelLockDef> Lock(int level) {
    auto lock = std::make_shared<shared::ItemLevelLockDef>();
    lock->UnlockLevel = level;
    return lock;
}

std::shared_ptr<Item> ItemWith(ItemDefinitionData::DefList defs) {
    auto definitions = std::make_shared<ItemDefinitionData>(std::move(defs));
    return std::make_shared<Item>(Item::DataList{std::make_shared<WrappedDefinitionsData>(definitions)});
}

ExperienceData Level(int level) {
    ExperienceData e;
    e.Level = level;
    return e;
}

TEST(ItemDefinitionLookupsTest, AnItemIsLockedBelowItsUnlockLevel) {
    struct Case {
        std::shared_ptr<Item> item;
        int level;
        bool locked;
        int lockedLevel;
    };
    const Case cases[] = {
        {ItemWith({std::make_shared<ItemDef>(), Lock(10)}), 9, true, 10},
        {ItemWith({std::make_shared<ItemDef>(), Lock(10)}), 10, false, 10},
        {ItemWith({std::make_shared<ItemDef>()}), 0, false, 0},
        {std::make_shared<Item>(), 0, false, 0},
        {nullptr, -1, true, 0},
    };
    for (const auto& c : cases) {
        int lockedLevel = -7;
        EXPECT_EQ(ItemStateExtension::IsItemLockedByLevel(c.item.get(), Level(c.level), lockedLevel),
                  c.locked)
            << c.level;
        EXPECT_EQ(lockedLevel, c.lockedLevel);
    }
}

// Derived from a definition the lookups search for.
class SpecialItemDef : public ItemDef {
    FOX_INLINE_CLASS(SpecialItemDef, "Tests.SpecialItemDef", ItemDef)
};

TEST(ItemDefinitionLookupsTest, DefinitionsAreFoundByExactType) {
    auto heal = std::make_shared<ItemHealDef>();
    ItemDefinitionData defs(ItemDefinitionData::DefList{nullptr, std::make_shared<SpecialItemDef>(), heal});
    EXPECT_EQ(ItemClientExtensions::GetDefinition<ItemDef>(defs), nullptr);
    EXPECT_EQ(ItemClientExtensions::GetDefinition<ItemHealDef>(defs), heal);
    std::shared_ptr<ItemHealDef> found;
    EXPECT_TRUE(ItemClientExtensions::TryGetDefinition(&defs, found));
    EXPECT_EQ(found, heal);

    WrappedDefinitionsData wrapped(std::make_shared<ItemDefinitionData>(defs));
    EXPECT_EQ(ItemClientExtensions::GetDefinition<ItemHealDef>(wrapped), heal);
    EXPECT_FALSE(
        ItemClientExtensions::TryGetDefinition(static_cast<const WrappedDefinitionsData*>(nullptr), found));
    EXPECT_EQ(found, nullptr);
}

TEST(ItemDefinitionLookupsTest, AWrapperWithoutDefinitionsIsANullReference) {
    WrappedDefinitionsData empty;
    EXPECT_THAT([&] { ItemClientExtensions::GetDefinition<ItemDef>(empty); },
                ::testing::ThrowsMessage<rt::NullReferenceException>(
                    "<color=red>Cant cast type:** to CommonProtocol.ItemDefinitionData</color>"));
}

class HealGroup : public rt::Object, public IDefGroup {
    FOX_INLINE_CLASS(HealGroup, "Tests.HealGroup", rt::Object, IDefGroup)
public:
    std::shared_ptr<protocol::ItemHealDef> ItemHealDef;
    FOX_DATA_GROUP(HealGroup, FOX_GROUP_FIELD(ItemHealDef))
};

TEST(ItemDefinitionLookupsTest, GroupsAreCachedWithTheDefinitions) {
    auto definitions = std::make_shared<ItemDefinitionData>(ItemDefinitionData::DefList{});
    WrappedDefinitionsData wrapped(definitions);
    EXPECT_EQ(ItemClientExtensions::GetDefinitionsGroup<HealGroup>(wrapped), nullptr);
    definitions->Defs->push_back(std::make_shared<ItemHealDef>());
    EXPECT_EQ(ItemClientExtensions::GetDefinitionsGroup<HealGroup>(*definitions), nullptr);
    definitions->InvalidateDataGroupCache<HealGroup>();
    EXPECT_NE(ItemClientExtensions::GetDefinitionsGroup<HealGroup>(wrapped), nullptr);
}

TEST(ItemDefinitionLookupsTest, IntegerTextsAreMadeOnce) {
    const std::string& first = IntExtension::ToCachedString(-5);
    EXPECT_EQ(first, "-5");
    EXPECT_EQ(&IntExtension::ToCachedString(-5), &first);
    EXPECT_EQ(IntExtension::ToCachedString(2147483647), "2147483647");
    EXPECT_EQ(IntExtension::ToCachedString(-2147483647 - 1), "-2147483648");

    std::vector<int> list{1, 2};
    EXPECT_EQ(&SafeCloneExtensions::SafeClone(list), &list);
}

}  // namespace
}  // namespace fox::protocol
