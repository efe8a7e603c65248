#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "core/di/ContainerHolder.h"
#include "core/scenes/SceneType.h"
#include "core/signals/SignalBus.h"
#include "engine/ui/Dropdown.h"
#include "match-network/matchmaking/MatchmakingService.h"
#include "menu/scene/CameraChangePositionSignal.h"
#include "menu/scene/SceneSelectService.h"
#include "runtime/ScopedSubscription.h"
#include "ui/background/UIBackgroundSignals.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/views/DropdownView.h"

// The lobby's map list and the menu camera in the played menu: the map chosen in the list is the one
// the matchmaker is asked for, and the camera asks background redraws only while it moves.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace scene_select_menu_tests {

// The played menu over a fresh folder (PlayedMenu.h).
using SceneSelectMenu = testing::PlayedMenu;

TEST_F(SceneSelectMenu,
       TheMapChosenInTheLobbysListIsTheOneTheMatchmakerIsAskedForAndTheCameraRestsOnceFramed) {
    menu::SceneSelectService::ForgetLastSelected();
    SteppedGame::Options options = MenuOptions();
    options.matches = 1;
    StartRun(options);
    SteppedGame& run = *run_;
    run.game().HoldPlay(true);

    // Counted from before the menu loads: its camera's first framing is asked at menu load.
    int redraws = 0;
    int framings = 0;
    rt::ScopedSubscription redrawLink;
    rt::ScopedSubscription framingLink;
    for (int frame = 0; frame < 3000 && !run.game().InMenu(); ++frame) {
        run.Frame();
        auto global = core::ContainerHolder::Container();
        if (redrawLink || !global || !global->IsRegistred<core::SignalBus>()) continue;
        auto bus = global->Resolve<core::SignalBus>();
        redrawLink = bus->SubscribeScoped<ui::UIBackgroundUpdateIntentSignal>(
            [&](const ui::UIBackgroundUpdateIntentSignal&) { ++redraws; }, &redraws);
        framingLink = bus->SubscribeScoped<menu::CameraChangePositionSignal>(
            [&](const menu::CameraChangePositionSignal&) { ++framings; }, &framings);
    }
    ASSERT_TRUE(run.game().InMenu());
    ASSERT_TRUE(redrawLink) << "the signal bus was there before the menu";
    EXPECT_GE(redraws, 1) << "the camera's first framing asks a redraw";
    // Past its half-second blend, a resting camera asks nothing.
    for (int frame = 0; frame < 60; ++frame) run.Frame();
    const int settled = redraws;
    const int framed = framings;
    for (int frame = 0; frame < 30; ++frame) run.Frame();
    if (framings == framed) {
        EXPECT_EQ(redraws, settled) << "no redraw per frame while the camera rests";
    }

    auto select = ResolveInMenu<menu::SceneSelectService>();
    auto panels = ResolveInMenu<ui::MainMenuUiPanelsService>();
    ASSERT_TRUE(select && panels);
    const auto& names = select->SceneNames();
    const auto lab = std::find(names.begin(), names.end(), "Lab");
    ASSERT_NE(lab, names.end()) << "Lab is a game scene of the sample game";
    auto* lobby = panels->GetPanel<ui::LobbyPanel>();
    auto* list = lobby ? lobby->GetView<ui::DropdownView>() : nullptr;
    ASSERT_TRUE(list && list->Dropdown);
    EXPECT_TRUE(list->gameObject()->activeSelf()) << "the sample game does not draw a random map";
    EXPECT_EQ(list->Dropdown->value(), static_cast<int>(names.size()) - 1) << "the last game scene first";
    list->Dropdown->set_value(static_cast<int>(lab - names.begin()));

    run.game().HoldPlay(false);
    std::shared_ptr<matchnet::matchmaker::FGMatchmakerRequest> request;
    for (int frame = 0; frame < 30 * 120 && !run.host(); ++frame) {
        run.Frame();
        auto root = core::ContainerHolder::Container();
        if (root && root->IsRegistred<matchnet::MatchmakingService>())
            if (auto service = root->Resolve<matchnet::MatchmakingService>(); service->LastRequest())
                request = service->LastRequest();
    }
    ASSERT_TRUE(request) << "the battle button searched";
    EXPECT_EQ(request->LevelIndex, static_cast<int>(core::SceneType::Lab));
    EXPECT_EQ(menu::SceneSelectService::LastSelected(), static_cast<int>(lab - names.begin()));
}

}  // namespace scene_select_menu_tests
}  // namespace fox::app
