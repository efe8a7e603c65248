/*
 * Checks what the items service does to a module's definitions when it loads them, and how scene
 * inventories move items. The fixture keeps one module and one service: a test fills the module
 * through Add or Posed, calls Load once, and then looks at the same definition objects, because
 * Load writes levels, rest poses and resources into them. Failures during loading do not throw
 * here; they show up as log entries and as fields left null. The inventory test at the end stands
 * apart from the service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/ItemsService.h"
#include "match-network/items/LoadedResource.h"
#include "match-network/items/MonoInventory.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/tests/items/ItemTestSupport.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "shared-logic/definitions/records/ItemRestPositionDef.h"

namespace fox::matchnet {
namespace {

using matchnet::protocol::ItemClientExtensions;

class ItemsServiceTest : public core::testing::CoreEngineTest {
protected:
    // The member initialisers have already run when this body starts, so service_ exists and can
    // be built up here. The loader is registered first so that BuildUp can find it.
    ItemsServiceTest() {
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        container().BuildUp(service_);
    }

    // Puts the definitions into the module under the given id and returns the same object, which
    // lets a test see afterwards what Load changed in it. Call it before Load.
    std::shared_ptr<shared::protocol::ItemDefinitionData> Add(
        const std::string& id, rt::List<std::shared_ptr<shared::protocol::Def>> defs) {
        auto data = std::make_shared<shared::protocol::ItemDefinitionData>(std::move(defs));
        module_->ItemDefinitionDatas.Add(id, data);
        return data;
    }
    // An item with a model folder, a group and its own rest pose.
    std::shared_ptr<shared::protocol::ItemDefinitionData> Posed(const std::string& id,
                                                                const std::string& prefab,
                                                                const std::string& group) {
        auto prefabDef = test::Def<shared::ItemPrefabDef>(id);
        prefabDef->PrefabPath = prefab;
        auto groupDef = test::Def<shared::ItemGroupDef>(id);
        groupDef->Group = group;
        return Add(id, {prefabDef, groupDef, test::Def<shared::ItemRestPositionDef>(id)});
    }
    // Looks the pose up afresh on each call. Load may put another pose object in place, so a
    // pointer taken earlier need not be the current one.
    static std::shared_ptr<shared::ItemRestPositionDef> PoseOf(
        const shared::protocol::ItemDefinitionData& data) {
        return ItemClientExtensions::GetDefinition<shared::ItemRestPositionDef>(data);
    }

    std::shared_ptr<shared::ItemsModule> module_ = std::make_shared<shared::ItemsModule>();
    std::shared_ptr<ItemsService> service_ = std::make_shared<ItemsService>();
};

TEST_F(ItemsServiceTest, MaximumLevelsComeFromTheLastLevelOfEachName) {
    // Only the first level carries the definition, and Load writes the highest level found for the
    // name into it: rifle_1 to rifle_3 give 3.
    auto maxLevel = test::Def<shared::ItemMaxLevelDef>("rifle_1");
    Add("rifle_1", {maxLevel});
    Add("rifle_2", {});
    Add("rifle_3", {});
    Add("knife", {});
    service_->Load(module_);
    ASSERT_NE(service_->LevelOf("rifle"), nullptr);
    EXPECT_EQ(*service_->LevelOf("rifle"), 3);
    // The id has no level number after an underscore, so no maximum is recorded and the answer is
    // null, not 0 or 1.
    EXPECT_EQ(service_->LevelOf("knife"), nullptr);
    EXPECT_EQ(maxLevel->MaxLevel, 3);
    EXPECT_NE(service_->GetWrappedDefinitionDataById("rifle_2"), nullptr);
    EXPECT_EQ(service_->GetWrappedDefinitionDataById("sword_1"), nullptr);
}

TEST_F(ItemsServiceTest, RestPosesComeFromTheModelFolderElseTheGroupsOverride) {
    auto pistol = Posed("pistol_1", "Prefabs/Weapons/PISTOL_X", "Weapon/Secondary/Pistol");
    auto rifle = Posed("rifle_1", "Prefabs/Weapons/RIFLE_X", "Weapon/Primary/Rifle");
    auto plain = Posed("bag_1", "Prefabs/BAG", "Equipment/Bag");
    // Taken before Load, to prove below that an item without an override keeps the very same pose
    // object and not merely equal values.
    const auto plainPose = PoseOf(*plain);
    service_->Load(module_);
    EXPECT_EQ(*PoseOf(*pistol)->Position, (std::vector<float>{4, 5, 6}));
    EXPECT_EQ(*PoseOf(*rifle)->Position, (std::vector<float>{1, 2, 3}));
    // The override changes the position but the definition still goes by the item's own id.
    EXPECT_EQ(PoseOf(*rifle)->Id, "rifle_1");
    EXPECT_EQ(PoseOf(*plain), plainPose);
    EXPECT_TRUE(log().Contains("Try override prefabs dependent defs"));
    EXPECT_FALSE(log().Contains("There is no redefined defs"));
}

TEST_F(ItemsServiceTest, NoOverrideAtAllIsLogged) {
    // Points the root at a folder where no pose override is found, so the whole load ends without
    // one and reports it.
    engine().resources().set_root(std::string(FOX_TEST_FIXTURES) + "/content/ItemConfigs");
    Posed("rifle_1", "Prefabs/Weapons/RIFLE_X", "Weapon/Primary/Rifle");
    service_->Load(module_);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "There is no redefined defs"));
}

// The bad paths are loaded together with a good one: gun_1 still gets its resource, so one failure
// does not end the pass.
TEST_F(ItemsServiceTest, NamedResourcesAreLoadedAndPathsOutsideTheResourcesRefused) {
    auto loaded = test::Def<shared::ItemDamageDef>("gun_1");
    loaded->DistributionPath = "Curves/Damage";
    auto missing = test::Def<shared::ItemDamageDef>("gun_2");
    missing->DistributionPath = "Curves/Missing";
    auto outside = test::Def<shared::ItemDamageDef>("gun_3");
    outside->DistributionPath = "../../secret";
    Add("gun_2", {missing});
    Add("gun_3", {outside});
    Add("gun_1", {loaded});
    // Here the prefab path and the group both end in "..", so the override path made from them
    // would climb out of its folder. It is refused like an explicit path of that kind.
    Posed("evil_1", "Prefabs/..", "Weapon/Primary/..");
    service_->Load(module_);
    auto resource = std::dynamic_pointer_cast<LoadedResource>(loaded->_Distribution);
    // The cast gives null both for an unset field and for another type, so stop here before the
    // pointer is used.
    ASSERT_NE(resource, nullptr);
    EXPECT_NE(resource->Resource.get(), nullptr);
    EXPECT_EQ(missing->_Distribution, nullptr);
    EXPECT_EQ(outside->_Distribution, nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Cant load resource for item gun_2 def ItemDamageDef at path Curves/Missing"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "item gun_3 outside the resources: ../../secret"));
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "item evil_1 outside the resources: DefOverriders/../"));
}

TEST_F(ItemsServiceTest, ASceneInventoryMovesOnlyWhatItHeld) {
    auto* from = engine::GameObject::Create("From")->AddComponent<MonoInventory>();
    auto* to = engine::GameObject::Create("To")->AddComponent<MonoInventory>();
    auto a = std::make_shared<shared::protocol::Item>();
    auto b = std::make_shared<shared::protocol::Item>();
    // The same item is added twice on purpose, to show that an inventory keeps duplicates and its
    // order.
    MonoInventory::AddItems({a, b, a}, *from);
    // Moves one occurrence, the first: a, b, a becomes b, a.
    MonoInventory::TransitItem(a, *from, *to);
    // This item was never in the source, so nothing is removed and, just as important, nothing is
    // added to the target.
    MonoInventory::TransitItem(std::make_shared<shared::protocol::Item>(), *from, *to);
    EXPECT_EQ(from->Items(), (std::vector<MonoInventory::ItemPtr>{b, a}));
    EXPECT_EQ(to->Items(), (std::vector<MonoInventory::ItemPtr>{a}));
    MonoInventory::TransitItems(*from, *to);
    EXPECT_TRUE(from->Items().empty());
    // The moved items go behind what the target held already: a followed by b, a.
    EXPECT_EQ(to->Items(), (std::vector<MonoInventory::ItemPtr>{a, b, a}));
    EXPECT_FALSE(MonoInventory::RemoveItem(std::make_shared<shared::protocol::Item>(), *to));
    MonoInventory::ClearItems(*to);
    EXPECT_TRUE(to->Items().empty());
}

}  // namespace
}  // namespace fox::matchnet
