/*
 * Boots a stepped client whose stored preferences mark the device as a developer's, and checks
 * whether the developer list is asked and what that does to a waiting console line. ListedRun
 * writes the list's address, the key and the mark between two start-up frames, then steps into the
 * menu and a little beyond. Each test creates its FakeDeveloperList before the run, so the list is
 * there to be asked during start-up and outlives the client.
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
#include "backend/commands/DeveloperMode.h"
#include "cmake/TestPaths.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/settings/SettingsGameService.h"
#include "devtools/console/CheatingContextService.h"
#include "devtools/console/DevModeEndpointSettings.h"
#include "devtools/tests/console/FakeDeveloperList.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/settings/PlayerPrefs.h"

// The developer list asked at start-up by a device stored as a developer's, unset and configured.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace developer_list_tests {

namespace fs = std::filesystem;

using fox::app::testing::PrintedLines;
using fox::app::testing::TempFolder;

struct ListedRun {
    TempFolder folder;
    PrintedLines printed;
    std::vector<std::string> console;
    std::unique_ptr<SteppedGame> run;

    // The settings are read from the content; `url` (empty: left unset) and the test key are put in
    // before the gate loads, as "IsADeveloper" 1 is.
    explicit ListedRun(const std::string& url) {
        fs::create_directories(folder.path() / "data");
        SteppedGame::Options options;
        options.content = (fs::path(FOX_SOURCE_DIR) / "content").string();
        options.data = (folder.path() / "data").string();
        options.print = printed.Sink();
        options.matches = 0;  // it stays in the menu
        // `developer` is not set in these options, so the mode has to come from the list's grant
        // if this line is to run.
        options.console = {"give_all"};
        options.consolePrint = [this](const std::string& line) { console.push_back(line); };
        run = std::make_unique<SteppedGame>(options);
        bool configured = false;
        for (int frame = 0; frame < 3000 && !run->game().InMenu(); ++frame) {
            auto container = core::ContainerHolder::Container();
            // Checked before the frame is stepped, so the values go in between the frame that
            // registers the settings service and the one after it. `configured` keeps it to a
            // single write.
            if (!configured && container && container->IsRegistred<core::SettingsGameService>()) {
                configured = true;
                auto endpoint = container->Resolve<core::SettingsGameService>()
                                    ->GetSettings<devtools::DevModeEndpointSettings>();
                endpoint->Url = url;
                endpoint->PublicKey = "253422837906bd0f8f0aa46b728f7ac770c5d928ff8de9c29c5f8bbccab48016";
                engine::PlayerPrefs::Current().SetInt(devtools::CheatingContextService::KEY_IS_DEV, 1);
            }
            run->Frame();
        }
        // The console line is handled only after the menu is in, hence the extra frames.
        for (int frame = 0; frame < 30; ++frame) run->Frame();
    }
    ~ListedRun() {
        // The client is gone before the static switch is cleared, so the next test starts with
        // developer mode off.
        run.reset();
        backend::DeveloperMode::SetEnabled(false);
    }
};

// The stored mark alone opens nothing: with an empty address the client logs that the list is not
// configured and drops the line.
TEST(DeveloperList, UnsetItIsNotAskedAndTheConsoleStaysShut) {
    devtools::testing::FakeDeveloperList list;
    ListedRun r("");
    ASSERT_TRUE(r.run->game().InMenu()) << r.printed.All();
    EXPECT_EQ(list.Asks(), 0);
    EXPECT_TRUE(r.run->log().Contains(devtools::CheatingContextService::kNotConfigured));
    EXPECT_EQ(r.console, std::vector<std::string>{"console line dropped: developer mode is off"});
}

TEST(DeveloperList, ConfiguredItIsAskedOnceAndItsGrantLetsConsoleLinesRun) {
    devtools::testing::FakeDeveloperList list;
    // Must be set before the run is built, because the constructor already goes through the
    // start-up that asks.
    list.Answer(R"([["AlwaysCheck","1"],["DebugMode","1"]])");
    ListedRun r(list.Url());
    ASSERT_TRUE(r.run->game().InMenu()) << r.printed.All();
    EXPECT_EQ(list.Asks(), 1);
    // Read while `r` is alive, as its destructor switches the mode off.
    EXPECT_TRUE(backend::DeveloperMode::Enabled());
    EXPECT_EQ(r.console, std::vector<std::string>{"Dev signal: give_all"});
}

}  // namespace developer_list_tests
}  // namespace fox::app
