/*
 * Buys a weapon level and a weapon unlock in a running menu whose content was altered to bring
 * both within a new player's means. The altered content has to be on disk before the game is built
 * from options that name it. Each purchase is made by setting the previewed items, letting the
 * upgrade processor choose its state and pressing its top button. The results are checked on the
 * client first, then in the batches the back-end received, and last in the state it stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/RoutedSignals.h"
#include "app/tests/StoredProfile.h"
#include "app/tests/TempFolder.h"
#include "backend/commands/CommandProcessor.h"
#include "backend/commands/SharedLogicCommand.h"
#include "cmake/TestPaths.h"
#include "core/di/ContainerHolder.h"
#include "core/di/MenuContainer.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/flows/UpgradeProcessors.h"
#include "menu/rewards/WalletService.h"
#include "menu/tests/arsenal/ProcessorTestSupport.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileService.h"
#include "peers/backend/ProfileStore.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/serialization/Serializer.h"

// The arsenal's paid actions as the menu sends them: a level bought and an item unlocked with game
// currency, each charged by the menu's wallet in one batch with it, which the back-end peer replays
// and keeps with matching hashes.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace arsenal_purchase_tests {

namespace fs = std::filesystem;

// The content with RIFLE_AR's level 2 and SMG_VIPER's unlock in reach of a new player (level 0, no
// cards, 20 weapon parts, 1500 credits).
void WriteReachableContent(const fs::path& folder) {
    // The edits below work on this copy, so the source tree's content stays unchanged. The target
    // must not hold these files yet, as copying over an existing file is an error with these
    // options.
    fs::copy(fs::path(FOX_SOURCE_DIR) / "content", folder, fs::copy_options::recursive);
    // Replaces the first exact occurrence of a text in one definition file. Spacing counts, so
    // reformatting the JSON means updating the strings below. A text that is not found is reported
    // as a failure and ends only this edit, leaving the file as it was.
    const auto edit = [&](const char* file, const std::string& from, const std::string& to) {
        const fs::path path = folder / "definitions" / file;
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        // The temporary stream closes at the end of this statement, so a second edit of the same
        // file reads the finished text.
        std::ofstream(path, std::ios::trunc) << text;
    };
    // A required level of 3 is out of reach at level 0; a requirement of 0 is met.
    edit("ItemLevelLockDef.json", R"({"Id": "RIFLE_AR_2", "UnlockLevel": 3})",
         R"({"Id": "RIFLE_AR_2", "UnlockLevel": 0})");
    // The row's number is the level being reached: 2 for the rifle's next level, 1 for the SMG,
    // which is still locked.
    edit("ItemLevelLockDef.json", R"({"Id": "SMG_VIPER_1", "UnlockLevel": 3})",
         R"({"Id": "SMG_VIPER_1", "UnlockLevel": 0})");
    // With no cards in hand a price of 10 could not be met, so it becomes 0 here and for the SMG.
    edit("ItemUpgradeDef.json", R"({"Id": "RIFLE_AR_2", "UpgradePrice": 10})",
         R"({"Id": "RIFLE_AR_2", "UpgradePrice": 0})");
    edit("ItemUpgradeDef.json", R"({"Id": "SMG_VIPER_1", "UpgradePrice": 10})",
         R"({"Id": "SMG_VIPER_1", "UpgradePrice": 0})");
    // The cost drops from 30 to 20, exactly the parts a new player has, so the balance must end at
    // 0. The search text stops before the end of the row, and whatever follows it is kept.
    edit("ItemCurrencyDef.json", R"("Id": "RIFLE_AR_2", "Currency": "CURRENCY_WEAPONUPGRADE", "Cost": 30)",
         R"("Id": "RIFLE_AR_2", "Currency": "CURRENCY_WEAPONUPGRADE", "Cost": 20)");
}

TEST(ArsenalPurchase, TheBackEndKeepsALevelAndAnUnlockBoughtWithTheirCharges) {
    // Declared before the game, so it is destroyed after it and the folder outlives the run that
    // uses it.
    testing::TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteReachableContent(content);
    SteppedGame::Options options = testing::MenuRunOptions(folder.path(), content.string());
    options.matches = 0;
    options.backendRequestsKept = 64;
    SteppedGame run(options);
    ASSERT_TRUE(testing::StepIntoMenu(run));

    auto global = core::ContainerHolder::Container();
    auto data = global->Resolve<matchnet::ClientContextDataGroup>();
    auto bus = global->Resolve<core::SignalBus>();
    auto processor = global->Resolve<backend::CommandProcessor>();
    ASSERT_TRUE(data && bus && processor);
    auto& inventory = *data->InventorySharedData->Inventory;
    // The menu's own wallet tests and charges what the arsenal buys.
    auto wallet =
        core::ContainerHolder::Container()->Resolve<core::MenuContainer>()->Resolve<menu::WalletService>();
    ASSERT_TRUE(wallet);
    // The processor also takes store prices, but both purchases here are paid in game currency, so
    // fake ones are enough.
    auto prices = std::make_shared<menu::testing::FakeIapPrices>();

    // The rifle's upgrade process: the level is in reach, the press buys it.
    data->PreviewedItemData->Item = inventory.ItemsMap.at("RIFLE_AR");
    // With the rifle in both places the processor evaluates an open upgrade process; the previewed
    // item alone means the selection screen.
    data->PreviewedUpgradeProcessItemData->Item = inventory.ItemsMap.at("RIFLE_AR");
    menu::testing::EvaluatingController<menu::WeaponUpgradeProcessor> upgrade(data, bus, prices);
    upgrade.Evaluate();
    // The state is confirmed before the press, because the top button does whatever the current
    // state offers.
    ASSERT_EQ(upgrade.CurrentName(), "UpgradeArsenalItemState");
    upgrade.PressTop();
    EXPECT_EQ(inventory.ItemsMap.at("RIFLE_AR")->GetData<shared::protocol::LevelData>()->Level, 2);
    run.Frame();

    // The selection screen of the locked SMG: its unlock, which equips it.
    data->PreviewedUpgradeProcessItemData->Item = nullptr;
    // The upgrade process was emptied first; otherwise the rifle would still be in it when the
    // same controller evaluates the SMG.
    data->PreviewedItemData->Item = inventory.ItemsMap.at("SMG_VIPER");
    upgrade.Evaluate();
    ASSERT_EQ(upgrade.CurrentName(), "UnlockArsenalItemState");
    upgrade.PressTop();
    EXPECT_TRUE(inventory.ItemsMap.at("SMG_VIPER")->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    // The 20 parts went on the rifle's level: 20 - 20 = 0. The 1500 credits on the next line are
    // used up as well, so a charge that was missed or too small would show here.
    EXPECT_EQ(wallet->GetCurrencyFromInventory("CURRENCY_WEAPONUPGRADE"), 0);
    EXPECT_EQ(wallet->GetCurrencyFromInventory("CURRENCY_SOFT"), 0);

    ASSERT_TRUE(run.SendPendingCommands(20));
    EXPECT_FALSE(run.log().Contains("HASH_CHECK_FAILED"));
    // These flags prove that both purchases reached the peer. The checks inside the loop run only
    // for batches that contain them and would say nothing if none arrived.
    bool upgraded = false, unlocked = false;
    for (auto request : run.peers().backend()->received()) {
        if (request.method != "ProcessCommandsBatchRequest") continue;
        peers::ProfileService::DecodeBatch(request);
        ASSERT_TRUE(request.batch) << request.batchError;
        const auto names = testing::RoutedSignalNamesOf(*request.batch);
        const auto has = [&](const char* name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        // The charge is looked for in the same batch as the level, so one sent separately fails
        // the check. It makes no difference whether the two purchases share a batch.
        if (has("UpgradeItemLevelSharedLogicSignal")) {
            upgraded = true;
            EXPECT_TRUE(has("ChangeItemCountSharedLogicSignal")) << "the level's charge in its batch";
        }
        if (has("UnlockItemSharedLogicSignal")) {
            unlocked = true;
            EXPECT_TRUE(has("ChangeItemCountSharedLogicSignal")) << "the unlock's charge in its batch";
            // Unlocking also equips the weapon, and that command must travel with the unlock.
            EXPECT_TRUE(has("EquipItemSharedLogicSignal"));
        }
    }
    EXPECT_TRUE(upgraded);
    EXPECT_TRUE(unlocked);

    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(run));
}

}  // namespace arsenal_purchase_tests
}  // namespace fox::app
