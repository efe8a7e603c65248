/*
 * Boots a stepped client with console lines handed over in its options, runs it into the menu and
 * checks what became of them. ConsoleRun does the boot and the stepping in its constructor, so a
 * test body starts when the lines have already had their frames and their output sits in
 * `console`. The tests compare that output, the console panel's text and the count of give-all
 * signals, and two of them then send the pending commands and look for a refusal. The container
 * and the developer mode switch are reached through statics, so one run has to end before the next
 * one starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/PrintedLines.h"
#include "app/tests/TempFolder.h"
#include "backend/commands/CommandProcessor.h"
#include "backend/commands/DeveloperMode.h"
#include "cmake/TestPaths.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/signals/SignalBus.h"
#include "devtools/console/DevConsolePrintService.h"
#include "engine/log/CaptureLogSink.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "ui/panels/DevConsolePanel.h"
#include "ui/screen/ScreenBlockerService.h"

// Console lines given to the client as foxglove's --console gives them, in developer mode and out of it.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace dev_console_tests {

namespace fs = std::filesystem;

using fox::app::testing::PrintedLines;
using fox::app::testing::TempFolder;

// The game's callbacks hold `this`, so the object must stay where it was built: the unique_ptr
// rules out copying, and the declared destructor keeps a move from being generated.
struct ConsoleRun {
    TempFolder folder;
    PrintedLines printed;
    std::vector<std::string> console;
    std::unique_ptr<SteppedGame> run;
    int giveAll = 0;

    explicit ConsoleRun(bool developer, std::vector<std::string> lines = {"give_all"}) {
        fs::create_directories(folder.path() / "data");
        SteppedGame::Options options;
        options.content = (fs::path(FOX_SOURCE_DIR) / "content").string();
        options.data = (folder.path() / "data").string();
        options.print = printed.Sink();
        options.matches = 0;  // it stays in the menu
        options.developer = developer;
        options.console = std::move(lines);
        options.consolePrint = [this](const std::string& line) { console.push_back(line); };
        run = std::make_unique<SteppedGame>(options);
        bool heard = false;
        // Gives up after 3000 frames without failing, which is why each test asserts InMenu()
        // first. The bus is looked for after every frame, so the counter is subscribed during
        // start-up, ahead of the console lines.
        for (int frame = 0; frame < 3000 && !run->game().InMenu(); ++frame) {
            run->Frame();
            auto container = core::ContainerHolder::Container();
            // `heard` keeps it to one subscription; a second one would count the same signal
            // twice.
            if (heard || !container || !container->IsRegistred<core::SignalBus>()) continue;
            heard = true;
            container->Resolve<core::SignalBus>()->Subscribe<shared::GiveAllSharedLogicSignal>(
                [this](const std::shared_ptr<shared::GiveAllSharedLogicSignal>&) { ++giveAll; }, &giveAll);
        }
        // The line runs once the menu is in.
        for (int frame = 0; frame < 30; ++frame) run->Frame();
    }
    ~ConsoleRun() {
        // The game goes first, while the members its callbacks write to still exist. Then the
        // static switch is cleared, or the next test would start in developer mode.
        run.reset();
        backend::DeveloperMode::SetEnabled(false);
    }
};

TEST(DevConsole, InDeveloperModeALineRunsAndTheBackEndTakesItsBatch) {
    ConsoleRun c(true, {"give_all", "nope"});
    ASSERT_TRUE(c.run->game().InMenu()) << c.printed.All();
    // Two lines give three entries: an echo for each, then the complaint about the unknown one.
    EXPECT_EQ(c.console, (std::vector<std::string>{"Dev signal: give_all", "Dev signal: nope",
                                                   "Don't have signal -=nope=-"}));
    // The start-up's console services print into the global canvas's panel.
    auto container = core::ContainerHolder::Container();
    ASSERT_TRUE(container->Resolve<devtools::DevConsolePrintService>());
    auto* panel = container->Resolve<ui::GlobalPanels>()->GetPanel<ui::DevConsolePanel>();
    ASSERT_TRUE(panel && panel->_ConsoleText);
    // The whole text is compared, so the two echoes found in `console` must not show up in the
    // panel.
    EXPECT_EQ(panel->_ConsoleText->text(), "Don't have signal -=nope=-\n");
    EXPECT_EQ(c.giveAll, 1);
    ASSERT_TRUE(c.run->SendPendingCommands(20)) << c.printed.All();
    auto processor = core::ContainerHolder::Container()->Resolve<backend::CommandProcessor>();
    ASSERT_TRUE(processor);
    EXPECT_FALSE(processor->BlockedUntilGameRestart);
    EXPECT_FALSE(c.run->log().Contains("the back-end refused commands"));
}

// The console's "statistic" asks the statistics service, which prints a new player's report.
TEST(DevConsole, TheStatisticLinePrintsTheNewProfilesReport) {
    ConsoleRun c(true, {"statistic"});
    ASSERT_TRUE(c.run->game().InMenu()) << c.printed.All();
    auto* panel =
        core::ContainerHolder::Container()->Resolve<ui::GlobalPanels>()->GetPanel<ui::DevConsolePanel>();
    ASSERT_TRUE(panel && panel->_ConsoleText);
    // Nothing has been played, so each heading is followed directly by the next; a played map
    // would add a row such as "Lab - 2" under its own.
    EXPECT_EQ(panel->_ConsoleText->text(),
              "Common: Kills - 0 Deaths - 0 Assists - 0 MatchCount - 0\n"
              "Achievements:\nPlayed Map:\nPlayed Mode:\nWin/Lose stat:\n\n");
}

TEST(DevConsole, OutOfDeveloperModeALineIsDroppedAndMakesNothing) {
    ConsoleRun c(false);
    ASSERT_TRUE(c.run->game().InMenu()) << c.printed.All();
    // The drop notice is the sole entry: the line is not even echoed as a "Dev signal".
    EXPECT_EQ(c.console, std::vector<std::string>{"console line dropped: developer mode is off"});
    EXPECT_EQ(c.giveAll, 0);
    EXPECT_TRUE(
        c.run->log().Contains(engine::LogType::Warning, "console line dropped: developer mode is off"));
    // The back-end, not in developer mode, would refuse a batch holding it: every batch goes through.
    ASSERT_TRUE(c.run->SendPendingCommands(20)) << c.printed.All();
    auto processor = core::ContainerHolder::Container()->Resolve<backend::CommandProcessor>();
    ASSERT_TRUE(processor);
    EXPECT_FALSE(processor->BlockedUntilGameRestart);
    EXPECT_FALSE(c.run->log().Contains("the back-end refused commands"));
}

}  // namespace dev_console_tests
}  // namespace fox::app
