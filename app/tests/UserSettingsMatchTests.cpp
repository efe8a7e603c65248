#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/TempFolder.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/hud/controls/GameHUDCustomizationGameService.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/GameSettingsState.h"
#include "core/signals/SignalBus.h"
#include "core/storage/PreferencesStorage.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/PlayerPrefs.h"
#include "match-network/protocol/configs/GameModeIds.h"

// The user settings of the start-up are the battle's: a setting changed in the menu decides the
// match, and the run leaves it stored; the stored interface layouts place the battle's buttons.
namespace fox::app {
namespace {

namespace fs = std::filesystem;

using fox::app::testing::TempFolder;

// A team match of the given content and data folders whose progress lines go to `progress`.
SteppedGame::Options MatchOptions(const fs::path& content, const fs::path& data, std::string& progress) {
    SteppedGame::Options options;
    options.content = content.string();
    options.data = data.string();
    options.mode = matchnet::match::GameModeIds::TeamDeathmatch;
    options.print = [&progress](bool error, const std::string& line) {
        progress += (error ? "[error] " : "[info] ") + line + "\n";
    };
    return options;
}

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
    const SteppedGame::Options options = MatchOptions(content, data, progress);
    DeathWatch watch;
    {
        SteppedGame run(options);
        ASSERT_TRUE(testing::StepIntoMenu(run)) << progress;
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

// A layout stored in an earlier session places the battle's buttons at the battle's start; shooting by
// button switches to the second layout, in which an element disabled there is hidden.
TEST(UserSettingsMatchTest, TheStoredLayoutPlacesTheBattlesButtonsAndShootingByButtonSwitchesIt) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 30);
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    {
        // "Heal" at (100, 200), scale 1.5, transparency 0.5 in layout 0, as the menu's editor saves it.
        engine::PlayerPrefs prefs(data.string(), [](std::string) {});
        prefs.SetString("UICustomizationRepository", "kYIAkYGkSGVhbJOSykLIAADKQ0gAAMo/wAAAyj8AAAABkYA=");
        prefs.Flush();
    }
    std::string progress;
    const SteppedGame::Options options = MatchOptions(content, data, progress);
    SteppedGame run(options);
    std::shared_ptr<battle::hud::GameHUDCustomizationGameService> hud;
    for (int frame = 0; frame < 60 * 120 && !hud; ++frame) {
        run.Frame();
        auto root = core::ContainerHolder::Container();
        if (!root->IsRegistred<core::GameContainer>()) continue;
        auto battle = root->Resolve<core::GameContainer>();
        if (battle->IsRegistred<battle::hud::GameHUDCustomizationGameService>())
            hud = battle->Resolve<battle::hud::GameHUDCustomizationGameService>();
    }
    ASSERT_TRUE(hud) << progress;
    ui::CustomizableUIElement *heal = nullptr, *crouch = nullptr;
    for (auto* element : hud->Elements()) {
        if (element->Id == "Heal") heal = element;
        if (element->Id == "Crouch") crouch = element;
    }
    std::string ids;
    for (auto* element : hud->Elements()) ids += element->Id + " ";
    ASSERT_TRUE(heal && crouch) << ids << progress;
    const engine::Vector3 healAt = heal->transform()->position();
    EXPECT_EQ(healAt, engine::Vector3(100, 200, 0));
    EXPECT_FLOAT_EQ(heal->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(heal->_CanvasGroup->alpha(), 0.5f);
    EXPECT_TRUE(crouch->gameObject()->activeSelf());

    auto settings = core::ContainerHolder::Container()->Resolve<core::FGSettingsService>();
    crouch->DisabledInMods = {1};
    settings->SetValue("ShootByButtonEnabled", true);
    EXPECT_FALSE(crouch->gameObject()->activeSelf());
    EXPECT_NE(heal->transform()->position(), healAt) << "layout 1 has nothing stored: the defaults";
    EXPECT_FLOAT_EQ(heal->transform()->localScale().x, 1.0f);
    settings->SetValue("ShootByButtonEnabled", false);
    EXPECT_TRUE(crouch->gameObject()->activeSelf());
    EXPECT_EQ(heal->transform()->position(), healAt);
    for (int frame = 0; frame < 60; ++frame) run.Frame();
    EXPECT_FALSE(run.log().Contains(engine::LogType::Error, "UICustomization")) << progress;
}

}  // namespace
}  // namespace fox::app
