/*
 * Checks how item configs are folded, stored, fetched and loaded. The fold tests build small
 * upgrade items around one aiming value each and hand them, in order, to the extension that works
 * out the depth. The container and extension tests cover lookup by config type, duplicates and a
 * missing or wrong container. The last two tests run the service over content folders on disk,
 * where the root is set and the loader registered before Load, and then use the log to tell which
 * assets were turned down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/tests/CoreEngineTest.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/items/ItemConfigsExtension.h"
#include "match-network/items/ItemConfigsService.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/tests/items/ItemTestSupport.h"

namespace fox::matchnet {
namespace {

using matchnet::protocol::ItemList;
using test::Cv;

class ItemConfigsTest : public core::testing::CoreEngineTest {
protected:
    // Wraps one depth value in an aiming config inside a container, because the fold reads
    // upgrades as whole items. The running counter gives each upgrade built in a test its own item
    // id, starting at 1.
    std::shared_ptr<shared::protocol::Item> UpgradeWithDepth(std::shared_ptr<shared::ComplexValue> depth) {
        auto aiming = std::make_shared<ItemAimingConfig>();
        aiming->Depth = std::move(depth);
        test::ItemBuilder builder{++next_, "UP", "Sets/Upgrade/Scope"};
        builder.configs =
            std::make_shared<ItemConfigsContainer>(std::vector<std::shared_ptr<ItemConfigBase>>{aiming});
        return builder.Build();
    }
    // Calls the real GetDepth with the upgrades in the order given. That order matters, since a
    // base value among them ends the fold. A null base is passed on as a null Depth, which is how
    // the tests below ask for an item without its own depth.
    float Fold(std::shared_ptr<shared::ComplexValue> base,
               const std::vector<std::shared_ptr<shared::ComplexValue>>& ups) {
        ItemList upgrades;
        for (const auto& value : ups) upgrades.push_back(UpgradeWithDepth(value));
        ItemAimingConfig aiming;
        aiming.Depth = std::move(base);
        return ItemConfigsExtension::GetDepth(aiming, &upgrades);
    }
    int next_ = 0;
};

TEST_F(ItemConfigsTest, TheFoldScalesTheGivenBaseAndStopsAtABaseValue) {
    // 10 + 10 * 0.2 + 3 = 15: the multiplier takes its share of the base and the addition goes on
    // top.
    EXPECT_FLOAT_EQ(Fold(Cv(10), {Cv(0, 0.2f), Cv(0, 0, 3)}), 15.0f);
    // The base value 4 replaces what was gathered before it and ends the fold, so neither the 0.5
    // multiplier ahead of it nor the addition of 1 behind it shows in the result.
    EXPECT_FLOAT_EQ(Fold(Cv(10), {Cv(0, 0.5f), Cv(4), Cv(0, 0, 1)}), 4.0f);
    // Every multiplier scales the given base, so two of them add up.
    EXPECT_FLOAT_EQ(Fold(Cv(10), {Cv(0, 0.5f), Cv(0, 0.5f)}), 20.0f);
    // A negative multiplier has no effect; if it were applied, the result would be 8.
    EXPECT_FLOAT_EQ(Fold(Cv(10), {Cv(0, -0.2f)}), 10.0f);
    // With no base an addition alone gives 0, not 3. In the next case the base value 7 wins and
    // the earlier 3 is dropped, so the result is not 10.
    EXPECT_FLOAT_EQ(Fold(nullptr, {Cv(0, 0, 3)}), 0.0f);
    EXPECT_FLOAT_EQ(Fold(nullptr, {Cv(0, 0, 3), Cv(7)}), 7.0f);
    // Additions without a base are silent; only the multiplier case in the next test reports an
    // error.
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "without a base value"));
}

TEST_F(ItemConfigsTest, AMultiplierWithoutABaseIsLoggedAndPassedOver) {
    // The multiplier has nothing to scale, so it is logged and skipped, and the fold still goes on
    // to reach the base value 3.
    EXPECT_FLOAT_EQ(Fold(nullptr, {Cv(0, 0.5f), Cv(3)}), 3.0f);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Cant apply the multiplier of ItemAimingConfig without a base value"));
}

TEST_F(ItemConfigsTest, AContainerKeepsTheFirstConfigOfAKindAndAnswersByExactKind) {
    auto first = std::make_shared<ItemHeatConfig>();
    auto second = std::make_shared<ItemHeatConfig>();
    // The null entry is part of the check: the container has to accept it without failing.
    ItemConfigsContainer container({first, second, nullptr});
    EXPECT_EQ(container.GetConfig<ItemHeatConfig>(), first);
    EXPECT_EQ(container.GetConfig<ItemSpreadConfig>(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Already have data ItemHeatConfig"));
}

TEST_F(ItemConfigsTest, GetItemConfigNeedsAConfigsContainer) {
    shared::protocol::ItemConfigData data;
    // Captures data by reference, so each call sees the configs assigned since the last one.
    // ADD_FAILURE covers the case where no exception comes at all, which would otherwise pass
    // unnoticed.
    auto expectCastError = [&](const std::string& message) {
        try {
            ItemConfigsExtension::GetItemConfig<ItemHeatConfig>(data);
            ADD_FAILURE() << "no error";
        } catch (const rt::NullReferenceException& e) {
            EXPECT_EQ(e.what(), message);
        }
    };
    // No configs are set yet, so the type name between the asterisks is empty.
    expectCastError("<color=red>Cant cast type:** to ItemConfigsContainer</color>");
    // A bare config is not accepted in place of a container, even though it is the very kind being
    // asked for; the message now carries its type name.
    data.ItemConfigs = std::make_shared<ItemHeatConfig>();
    expectCastError("<color=red>Cant cast type:*ItemHeatConfig* to ItemConfigsContainer</color>");
    auto heat = std::make_shared<ItemHeatConfig>();
    data.ItemConfigs =
        std::make_shared<ItemConfigsContainer>(std::vector<std::shared_ptr<ItemConfigBase>>{heat});
    EXPECT_EQ(ItemConfigsExtension::GetItemConfig<ItemHeatConfig>(data), heat);
}

TEST_F(ItemConfigsTest, LoadsTheSampleWeaponsConfigs) {
    engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
    auto service = std::make_shared<ItemConfigsService>();
    // The loader has to be in the container before BuildUp, which supplies the service with its
    // dependencies.
    container().RegisterInstance<core::IResourceLoaderService>(
        std::make_shared<core::ResourceLoaderService>());
    container().BuildUp(service);
    service->Load();
    EXPECT_EQ(service->ItemNamesList().size(), 10u);
    // A name without configs is answered with null, not with an exception.
    EXPECT_EQ(service->GetItemConfigs("KNIFE_FANG"), nullptr);
    for (const auto& name : service->ItemNamesList()) {
        auto configs = service->GetItemConfigs(name);
        // An assertion rather than an expectation, because the lines after it dereference configs.
        ASSERT_NE(configs, nullptr) << name;
        EXPECT_NE(configs->GetConfig<ItemHeatConfig>(), nullptr) << name;
        EXPECT_NE(configs->GetConfig<ItemSpreadConfig>(), nullptr) << name;
        EXPECT_NE(configs->GetConfig<ItemAimingConfig>(), nullptr) << name;
        EXPECT_NE(configs->GetConfig<ItemRecoilConfig>(), nullptr) << name;
        EXPECT_NE(configs->GetConfig<ItemCameraRecoilConfig>(), nullptr) << name;
        EXPECT_NE(configs->GetConfig<ItemPreReloadDelayConfig>(), nullptr) << name;
        EXPECT_NE(configs->GetConfig<ItemDefaultUpgradesConfig>(), nullptr) << name;
    }
    auto rifle = service->GetItemConfigs("RIFLE_AR");
    EXPECT_EQ(rifle->GetConfig<ItemDefaultUpgradesConfig>()->Upgrades,
              std::vector<std::string>{"SCOPE_IRON"});
    EXPECT_TRUE(rifle->GetConfig<ItemSpreadConfig>()->IsActive);
    EXPECT_FLOAT_EQ(rifle->GetConfig<ItemRecoilConfig>()->MoveHandleDistribution.Evaluate(1.0f), 1.0f);
    EXPECT_EQ(rifle->GetConfig<ItemCameraRecoilConfig>()->Delta.size(), 2u);
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "Item config"));
    // A name listed twice is a fault of the list.
    EXPECT_THROW(service->Add("RIFLE_AR", nullptr), std::invalid_argument);
}

TEST_F(ItemConfigsTest, AnAssetThatNamesNoConfigClassIsPassedOver) {
    engine().resources().set_root(std::string(FOX_TEST_FIXTURES) + "/content");
    auto service = std::make_shared<ItemConfigsService>();
    container().RegisterInstance<core::IResourceLoaderService>(
        std::make_shared<core::ResourceLoaderService>());
    container().BuildUp(service);
    service->Load();
    auto configs = service->GetItemConfigs("TEST_GUN");
    ASSERT_NE(configs, nullptr);
    // Delay is still 0.5 and the heat config is absent, yet the item itself is there: bad assets
    // cost only their own entry, and each leaves an error in the log.
    EXPECT_FLOAT_EQ(configs->GetConfig<ItemPreReloadDelayConfig>()->Delay, 0.5f);  // the default
    EXPECT_EQ(configs->GetConfig<ItemHeatConfig>(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "names no config class: NoSuchConfig"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "cannot be read"));
}

}  // namespace
}  // namespace fox::matchnet
