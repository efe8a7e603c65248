#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/PrintedLines.h"
#include "app/tests/StoredProfile.h"
#include "app/tests/TempFolder.h"
#include "backend/commands/CommandProcessor.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/MenuContainer.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/ui/Button.h"
#include "menu/rewards/LevelUpRewardService.h"
#include "menu/rewards/RewardService.h"
#include "menu/shop/OfferService.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileService.h"
#include "peers/backend/ProfileStore.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/rewardlevel/RewardLevelModule.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/panels/ScenePanelsServices.h"

// A match whose keys take the player over a level: back in the menu the reward screen shows that
// level's reward, first what it added (currencies and a kit), then what it unlocked (a scope), and the
// back-end takes its batch.
namespace fox::app {
namespace level_up_reward_match_tests {

namespace fs = std::filesystem;

using fox::app::testing::PrintedLines;
using fox::app::testing::TempFolder;

std::vector<std::string> ShownCardIds(const menu::RewardService& screen) {
    std::vector<std::string> out;
    for (const auto& [key, card] : screen.RewardViews()) out.push_back(key.substr(0, key.find('/')));
    return out;
}

TEST(LevelUpRewardMatch, TheLevelAMatchReachesIsShownAndClaimedInTheMenu) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 30);
    PrintedLines printed;
    SteppedGame::Options options = testing::MenuRunOptions(folder.path(), content.string());
    options.matches = 1;
    options.print = printed.Sink();
    SteppedGame run(options);
    const auto all = [&] { return printed.All(); };
    ASSERT_TRUE(testing::StepIntoMenu(run)) << all();
    ASSERT_TRUE(run.SendPendingCommands(30)) << all();

    // One experience point short of level 2, on the phone and at the back-end alike.
    auto rules = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
    ASSERT_TRUE(rules);
    auto levels = rules->GetModule<shared::ExperienceModule>();
    ASSERT_TRUE(levels && levels->Level() == 1);
    ASSERT_TRUE(testing::OnePointShortOfTheNextLevel(run));

    ASSERT_TRUE(run.RunUntilDone(900)) << all();
    ASSERT_TRUE(run.game().InMenu()) << all();
    ASSERT_EQ(levels->Level(), 2) << all();
    auto menuContainer = core::ContainerHolder::Container()->Resolve<core::MenuContainer>();
    auto screen = menuContainer->Resolve<menu::RewardService>();
    auto ui = menuContainer->Resolve<ui::MainMenuUiPanelsService>();
    ASSERT_TRUE(screen && ui);
    EXPECT_EQ(rules->GetModule<shared::RewardLevelModule>()->RewardLevel(), 2);
    EXPECT_TRUE(ui->IsCurrentState<ui::RewardState>()) << all();
    EXPECT_EQ(ShownCardIds(*screen),
              (std::vector<std::string>{"CURRENCY_SOFT", "CURRENCY_HARD", "ARMORKIT"}));

    // The claim shows what the level unlocked; its Next leaves the screen when no level waits.
    screen->CommonButtons()[0]->Button()->onClick.Invoke();
    EXPECT_EQ(ShownCardIds(*screen), std::vector<std::string>{"SCOPE_RED_DOT"});
    ASSERT_TRUE(screen->CommonButtons()[1]->gameObject()->activeSelf());
    // Back in the main menu, the offer level 2 made (the starter offer, never seen in this run) pops up
    // by itself: it waited for the main menu.
    screen->CommonButtons()[0]->Button()->onClick.Invoke();
    auto offers = menuContainer->Resolve<menu::OfferService>();
    ASSERT_TRUE(offers);
    EXPECT_TRUE(ui->IsCurrentState<ui::OfferState>()) << all();
    EXPECT_EQ(offers->CurrentOffer(), "OFFER_STARTER");

    ASSERT_TRUE(run.SendPendingCommands(30)) << all();
    auto processor = core::ContainerHolder::Container()->Resolve<backend::CommandProcessor>();
    ASSERT_TRUE(processor && !processor->BlockedUntilGameRestart) << all();
    EXPECT_FALSE(run.log().Contains("WRONG_REQUEST_DATA")) << all();
    EXPECT_FALSE(run.log().Contains("HASH_CHECK_FAILED")) << all();
    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(run)) << all();
}

}  // namespace level_up_reward_match_tests
}  // namespace fox::app
