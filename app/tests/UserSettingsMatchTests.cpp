/*
 * Plays whole stepped matches on temporary content and checks that settings and interface layouts
 * carry from the preferences store and the menu into the battle and back to the store. Each test
 * builds its own folders, and the game and the test's separate preferences objects meet only
 * through the data folder, so what is written there is the shared state. Order matters: a stored
 * layout is written before the game is built, menu edits come before the match, and stored
 * settings are read after the game is destroyed. Setting changes are checked right after they are
 * made, with no frame in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/TempFolder.h"
#include "battle/aim/AimContextService.h"
#include "battle/aim/AimControllers.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/common/signals/LeaveSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/weapons/ShootViews.h"
#include "battle/hud/controls/GameHUDCustomizationGameService.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/di/MenuContainer.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/GameSettingsState.h"
#include "core/signals/SignalBus.h"
#include "core/storage/PreferencesStorage.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "menu/scene/GameHUDCustomizationMenuService.h"
#include "services/settings/InGameUserSettingsService.h"
#include "services/settings/SettingsViews.h"
#include "ui/input/BackClickSignal.h"
#include "ui/panels/CommonStates.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/signals/ClickSignals.h"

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
    // The callback keeps a reference to the caller's string, so that string must outlive both the
    // options and any game built from them. The tests declare it before the game for that reason.
    options.print = [&progress](bool error, const std::string& line) {
        progress += (error ? "[error] " : "[info] ") + line + "\n";
    };
    return options;
}

// Counts what the battle's death signals say. Its address is also the subscriber key on the signal
// bus, so one object must stay in place from subscription to unsubscription.
struct DeathWatch {
    int deaths = 0;
    // Adds up the IsDead flags, so a signal with the flag false adds 0 and is not taken for an
    // animated death.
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
    // Lives outside the block of the game, because the counts are read after the game is gone.
    DeathWatch watch;
    {
        // The inner block ends the game's life before the preferences are read again, so the check
        // at the end sees what the run left in the folder and not the state of a live game.
        SteppedGame run(options);
        ASSERT_TRUE(testing::StepIntoMenu(run)) << progress;
        auto root = core::ContainerHolder::Container();
        auto settings = root->Resolve<core::FGSettingsService>();
        ASSERT_TRUE(settings) << progress;
        // The setting must start off: otherwise the true found later in the store would not show
        // that this test's change got there.
        EXPECT_FALSE(settings->GetValue<bool>("Ragdoll")->Value());
        settings->SetValue("Ragdoll", true);

        // The root container's bus is subscribed while still in the menu, so the counting is in
        // place before the match has its first death.
        auto bus = root->Resolve<core::SignalBus>();
        bus->Subscribe<battle::DeathLocalSignal>(
            [&watch](const battle::DeathLocalSignal&) { ++watch.deaths; }, &watch);
        // The animation death of a unit says so to its animators; a ragdoll death does not.
        bus->Subscribe<battle::DeathAnimatorSignal>(
            [&watch](const battle::DeathAnimatorSignal& s) { watch.animated += s.IsDead; }, &watch);

        ASSERT_TRUE(run.RunUntilDone(300)) << progress;
        EXPECT_EQ(run.game().MatchesEnded(), 1) << progress;
        // One call drops both subscriptions, as both were made with the same key.
        bus->UnSubscribeFromAll(&watch);
        // The same service object must still be registered after the match: a battle that put its
        // own in its place would lose the menu's change.
        EXPECT_EQ(root->Resolve<core::FGSettingsService>(), settings);
    }
    // Needed for the next check to mean something: with no deaths at all, zero animated ones would
    // pass as well.
    EXPECT_GT(watch.deaths, 0) << progress;
    EXPECT_EQ(watch.animated, 0) << progress;

    // A new preferences object over the same folder, so the value has to come from the stored
    // data.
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
        // The layout has to be in the folder before the game is built over it, hence the flush and
        // the closing of this block first.
        prefs.Flush();
    }
    std::string progress;
    const SteppedGame::Options options = MatchOptions(content, data, progress);
    SteppedGame run(options);
    std::shared_ptr<battle::hud::GameHUDCustomizationGameService> hud;
    // Gives up after 7200 frames; the assertion after the loop then fails with the progress lines
    // instead of the test hanging.
    for (int frame = 0; frame < 60 * 120 && !hud; ++frame) {
        run.Frame();
        auto root = core::ContainerHolder::Container();
        // The battle's container is registered with the root only once a battle exists, and the
        // service inside it may come later still. Both are asked for by registration before being
        // resolved, frame after frame.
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
    // Gathers the ids that do exist, so a failure to find either element shows what the layout
    // held.
    std::string ids;
    for (auto* element : hud->Elements()) ids += element->Id + " ";
    ASSERT_TRUE(heal && crouch) << ids << progress;
    // A copy, not a reference: it is compared again after the layout has moved the element away
    // and back.
    const engine::Vector3 healAt = heal->transform()->position();
    EXPECT_EQ(healAt, engine::Vector3(100, 200, 0));
    EXPECT_FLOAT_EQ(heal->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(heal->_CanvasGroup->alpha(), 0.5f);
    EXPECT_TRUE(crouch->gameObject()->activeSelf());

    auto settings = core::ContainerHolder::Container()->Resolve<core::FGSettingsService>();
    // Layouts are numbered from 0, so 1 is the second one. The element stays visible until the
    // switch below, which makes its hiding an effect of that switch.
    crouch->DisabledInMods = {1};
    // No frame runs before the checks, so the layout must be switched within this call.
    settings->SetValue("ShootByButtonEnabled", true);
    EXPECT_FALSE(crouch->gameObject()->activeSelf());
    EXPECT_NE(heal->transform()->position(), healAt) << "layout 1 has nothing stored: the defaults";
    EXPECT_FLOAT_EQ(heal->transform()->localScale().x, 1.0f);
    // Switching back has to undo both effects: the disabled element returns, and the stored
    // position is applied again over the default one.
    settings->SetValue("ShootByButtonEnabled", false);
    EXPECT_TRUE(crouch->gameObject()->activeSelf());
    EXPECT_EQ(heal->transform()->position(), healAt);
    // Lets the battle run on for a while, so errors logged in later frames are caught too.
    for (int frame = 0; frame < 60; ++frame) run.Frame();
    EXPECT_FALSE(run.log().Contains(engine::LogType::Error, "UICustomization")) << progress;
}

// The fire button's look edited in the menu (shooting by button on: the second layout) is what the
// match shows: its size, and the transparency its fade-in ends at. Aim assist switched off on the
// battle's settings panel stops at once, is stored, and shows off when the panel opens again.
TEST(UserSettingsMatchTest, TheMenusLayoutIsTheMatchsAndAimAssistSwitchedOffInBattleStopsAtOnce) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 30);
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    std::string progress;
    const SteppedGame::Options options = MatchOptions(content, data, progress);
    {
        SteppedGame run(options);
        // The player waits in the menu while the layout is edited.
        run.game().HoldPlay(true);
        ASSERT_TRUE(testing::StepIntoMenu(run)) << progress;
        run.Frame();
        auto root = core::ContainerHolder::Container();
        auto settings = root->Resolve<core::FGSettingsService>();
        auto bus = root->Resolve<core::SignalBus>();
        ASSERT_TRUE(root->IsRegistred<core::MenuContainer>()) << progress;
        auto editor = root->Resolve<core::MenuContainer>()->Resolve<menu::GameHUDCustomizationMenuService>();
        ASSERT_TRUE(settings && bus && editor) << progress;
        // Set before the editor opens, so the match will use layout 1, the same one the signal
        // below asks to edit.
        settings->SetValue("ShootByButtonEnabled", true);
        bus->FireSignal(ui::ToSettingsSignal{});
        bus->FireSignal(ui::ToGameHudCustomizationClickSignal{1});
        ui::CustomizableUIElement* shoot = nullptr;
        for (auto* element : editor->Elements())
            if (element->Id == "Shoot") shoot = element;
        ASSERT_TRUE(shoot && shoot->gameObject()->activeSelf());
        engine::PointerEventData click;
        // Picks the element to edit; the slider changes below are meant for it, so the click must
        // come first.
        shoot->OnPointerClick(click);
        auto* controls = root->Resolve<core::MenuContainer>()
                             ->Resolve<ui::MainMenuUiPanelsService>()
                             ->GetPanel<ui::CustomizationElementControlsPanel>()
                             ->gameObject()
                             ->GetComponentInChildren<ui::CustomizationControlsView>(true);
        ASSERT_TRUE(controls);
        // The two values differ, so size and transparency cannot be mistaken for one another: 1.5
        // must come back as the button's scale in battle and 0.5 as its final alpha.
        controls->SliderOf(ui::SliderType::ItemSize)->_Slider->set_value(1.5f);
        controls->SliderOf(ui::SliderType::Transparency)->_Slider->set_value(0.5f);
        // Saving comes before going back, and play is released only after both, so the match
        // starts with the edited layout already saved.
        bus->FireSignal(ui::SaveGameHudCustomizationDataClickSignal{});
        bus->FireSignal(ui::BackClickSignal{});
        run.game().HoldPlay(false);

        std::shared_ptr<battle::hud::GameHUDCustomizationGameService> hud;
        std::shared_ptr<battle::aim::AimContextService> aim;
        // Waits for the aim controllers as well as the service, since the service can exist while
        // its map is still empty and the later loop over it would check nothing.
        for (int frame = 0; frame < 60 * 120 && !(aim && !aim->AimControllers.empty()); ++frame) {
            run.Frame();
            if (!root->IsRegistred<core::GameContainer>()) continue;
            auto battle = root->Resolve<core::GameContainer>();
            if (battle->IsRegistred<battle::hud::GameHUDCustomizationGameService>())
                hud = battle->Resolve<battle::hud::GameHUDCustomizationGameService>();
            if (battle->IsRegistred<battle::aim::AimContextService>())
                aim = battle->Resolve<battle::aim::AimContextService>();
        }
        ASSERT_TRUE(hud && aim && !aim->AimControllers.empty()) << progress;
        // Gives the fade-in time to finish; read earlier, the alpha could still be on its way to
        // 0.5.
        for (int frame = 0; frame < 60; ++frame) run.Frame();
        ui::CustomizableUIElement* fire = nullptr;
        for (auto* element : hud->Elements())
            if (element->Id == "Shoot") fire = element;
        ASSERT_TRUE(fire) << progress;
        auto* canvas = fire->GetComponent<battle::weapons::ShootCanvasView>();
        ASSERT_TRUE(canvas && canvas->CanvasGroup());
        EXPECT_NEAR(fire->transform()->localScale().x, 1.5f, 1e-5f);
        // First the alpha the fade aims at, then the one it reached. The second has the wider
        // tolerance.
        EXPECT_NEAR(canvas->_ActiveCanvasAlphaValue, 0.5f, 1e-5f);
        EXPECT_NEAR(canvas->CanvasGroup()->alpha(), 0.5f, 1e-4f)
            << "the fade-in ends at the layout's transparency";

        auto battle = root->Resolve<core::GameContainer>();
        auto gameUi = battle->Resolve<battle::GameUiService>();
        ASSERT_TRUE(gameUi && battle->Resolve<services::settings::InGameUserSettingsService>());
        int popups = 0;
        bus->Subscribe<battle::InGameSettingsNotificationSignal>(
            [&popups](const battle::InGameSettingsNotificationSignal&) { ++popups; }, &popups);
        bus->FireSignal(ui::TryOpenGameSettingsSignal{});
        EXPECT_EQ(popups, 1);
        // The counter is declared after the game and so is destroyed before it; the handler must
        // not be left on the bus holding a reference to it.
        bus->UnSubscribeFromAll(&popups);
        // The pop-up's settings button.
        bus->FireSignal(ui::ToSettingsSignal{});
        ASSERT_TRUE(gameUi->IsCurrentState<ui::UserSettingsState>());
        auto* panel = gameUi->GetPanel<ui::SettingsPanel>();
        auto* assist = panel->gameObject()->GetComponentInChildren<services::settings::AimAssistToggle>(true);
        // Must be on beforehand, as a click flips the toggle: from off, it would switch the assist
        // on.
        ASSERT_TRUE(assist && assist->_Toggle->isOn());
        assist->_Toggle->OnPointerClick(click);
        EXPECT_FALSE(settings->GetValue<bool>("AimAssistEnabled")->Value());
        int rotations = 0;
        // Looks at the live controllers with no frame run since the click, which is what stopping
        // at once means here. Controllers of other kinds are passed over.
        for (const auto& [id, controllers] : aim->AimControllers)
            for (const auto& controller : controllers)
                if (auto* rotation = dynamic_cast<battle::aim::AimRotationController*>(controller.get())) {
                    ++rotations;
                    EXPECT_FALSE(rotation->Assist().Dynamic->Enabled) << "unit " << id;
                }
        // Guards the loop above, which would pass without checking anything if no rotation
        // controller were found.
        EXPECT_GT(rotations, 0);
        bus->FireSignal(ui::BackClickSignal{});
        EXPECT_FALSE(gameUi->IsCurrentState<ui::UserSettingsState>());
        // Opens the panel a second time, so the toggle is seen as the reopened panel shows it.
        bus->FireSignal(ui::ToSettingsSignal{});
        EXPECT_FALSE(assist->_Toggle->isOn());
        bus->FireSignal(ui::BackClickSignal{});
        ASSERT_TRUE(run.RunUntilDone(300)) << progress;
    }
    engine::PlayerPrefs prefs(data.string(), [](std::string) {});
    auto stored = core::PreferencesStorage(&prefs).LoadData<core::GameSettingsState>("Settings", nullptr);
    ASSERT_TRUE(stored);
    // One stored record must hold both changes: the assist switched off in battle and the button
    // shooting switched on earlier in the menu. Saving one must not have lost the other.
    EXPECT_FALSE(stored->AimAssistEnabled);
    EXPECT_TRUE(stored->ShootByButtonEnabled);
}

}  // namespace
}  // namespace fox::app
