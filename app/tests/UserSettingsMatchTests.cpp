#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/TempFolder.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DeathSignals.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/GameSettingsState.h"
#include "core/signals/SignalBus.h"
#include "core/storage/PreferencesStorage.h"
#include "engine/settings/PlayerPrefs.h"
#include "match-network/protocol/configs/GameModeIds.h"

// The user settings of the start-up are the battle's: a setting changed in the menu decides the
// match, and the run leaves it stored.
namespace fox::app {
namespace {

namespace fs = std::filesystem;

using fox::app::testing::TempFolder;

struct DeathWatch {
    int deaths = 0;
    int animated = 0;
};

TEST(UserSettingsMatchTest, RagdollSetInTheMenuMakesTheMatchsDeathsRagdollDeathsAndIsStored) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 30);
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    std::string progress;
    SteppedGame::Options options;
    options.content = content.string();
    options.data = data.string();
    options.mode = matchnet::match::GameModeIds::TeamDeathmatch;
    options.print = [&progress](bool error, const std::string& line) {
        progress += (error ? "[error] " : "[info] ") + line + "\n";
    };
    DeathWatch watch;
    {
        SteppedGame run(options);
        for (int frame = 0; frame < 3000 && !run.game().InMenu(); ++frame) run.Frame();
        ASSERT_TRUE(run.game().InMenu()) << progress;
        auto root = core::ContainerHolder::Container();
        auto settings = root->Resolve<core::FGSettingsService>();
        ASSERT_TRUE(settings) << progress;
        EXPECT_FALSE(settings->GetValue<bool>("Ragdoll")->Value());
        settings->SetValue("Ragdoll", true);

        auto bus = root->Resolve<core::SignalBus>();
        bus->Subscribe<battle::DeathLocalSignal>(
            [&watch](const battle::DeathLocalSignal&) { ++watch.deaths; }, &watch);
        // The animation death of a unit says so to its animators; a ragdoll death does not.
        bus->Subscribe<battle::DeathAnimatorSignal>(
            [&watch](const battle::DeathAnimatorSignal& s) { watch.animated += s.IsDead; }, &watch);

        ASSERT_TRUE(run.RunUntilDone(300)) << progress;
        EXPECT_EQ(run.game().MatchesEnded(), 1) << progress;
        bus->UnSubscribeFromAll(&watch);
        EXPECT_EQ(root->Resolve<core::FGSettingsService>(), settings);
    }
    EXPECT_GT(watch.deaths, 0) << progress;
    EXPECT_EQ(watch.animated, 0) << progress;

    engine::PlayerPrefs prefs(data.string(), [](std::string) {});
    auto stored = core::PreferencesStorage(&prefs).LoadData<core::GameSettingsState>("Settings", nullptr);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->Ragdoll);
}

}  // namespace
}  // namespace fox::app
