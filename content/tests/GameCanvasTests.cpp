/*
 * Runs the modes' set-up task against the battle prefabs and checks that the mode services find
 * their views on the canvas it brings in. The fixture fills a battle scope with the shared
 * services; a test then chooses the mode by its index, and the task is built up from the global
 * container and run. Services loaded afterwards look for their views on that same canvas, so the
 * set-up has to come first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/common/modes/ModeViews.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/modes/control-points/ControlPointsContextService.h"
#include "battle/modes/points/PointsContextService.h"
#include "battle/modes/startup/ModesSetupTask.h"
#include "battle/modes/statistics/PlayerStatisticContextService.h"
#include "content/prefabs/BattlePrefabs.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/GameContainer.h"
#include "core/logging/ILogger.h"
#include "core/logging/UnityLogger.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "match-network/protocol/configs/MatchData.h"
#include "ui/views/GameTopCenterWidget.h"

namespace fox::content {
namespace {

using namespace battle::modes;

// The battle interface's canvas as the mode services find it, brought in by their set-up.
class GameCanvasTest : public core::testing::CoreEngineTest {
protected:
    GameCanvasTest() {
        RegisterBattlePrefabs(engine().resources());
        auto& c = *game_;
        // Lets the scope work with just the services registered below; other dependencies may stay
        // unresolved.
        c.IgnoreResolveErrors = true;
        c.RegisterInstance(bus_);
        c.RegisterInstance(context_);
        c.RegisterInstance<core::ILogger>(std::make_shared<core::UnityLogger>());
        c.RegisterInstance(ui_);
        c.RegisterInstance<core::IResourceLoaderService>(std::make_shared<core::ResourceLoaderService>());
    }
    // Unloads while the bus, the interface service and the container still exist, since members
    // are destroyed after this body.
    ~GameCanvasTest() override { context_->UnloadService(); }

    // The match data has to be registered before the task runs, because the mode index is the one
    // thing that differs between the tests. Call it once per test.
    void Setup(std::uint8_t mode) {
        auto match = std::make_shared<matchnet::match::MatchData>();
        match->GameModeIndex = mode;
        game_->RegisterInstance(match);
        // The battle scope is a child of the global container, which the task resolves it from.
        container().RegisterInstance(game_);
        auto task = std::make_shared<startup::ModesSetupTask>();
        container().BuildUp(*task);
        task->Run();
    }
    ui::GameTopCenterWidget* Widget() const {
        auto* shared = ui_->GetPanel<SharedPanel>();
        // Null when the shared panel or its widget is missing, so tests assert on it before going
        // further.
        return shared ? shared->GetView<ui::GameTopCenterWidget>() : nullptr;
    }

    std::shared_ptr<core::GameContainer> game_ = std::make_shared<core::GameContainer>();
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<battle::GameUiService> ui_ = std::make_shared<battle::GameUiService>();
};

TEST_F(GameCanvasTest, TeamDeathmatchFindsItsWidgetAndShowsTheDefaultKillsToWin) {
    Setup(1);
    ASSERT_NE(Widget(), nullptr);
    EXPECT_FALSE(Widget()->GetView<ControlPointUiRootView>()->gameObject()->activeSelf());
    // The match data sets nothing but the mode, so the 50 is a default and not a value from the
    // match.
    EXPECT_EQ(Widget()->GetView<KillsToWinView>()->_Text->text(), "50");
}

TEST_F(GameCanvasTest, EveryModeServiceLoadsOnTheCanvas) {
    Setup(2);
    ASSERT_NE(Widget(), nullptr);
    EXPECT_EQ(Widget()->GetView<ControlPointUiRootView>()->ControlPointUiViews.size(), 3u);
    // These loads go through the same scope that the set-up registered its match data in.
    auto points =
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<PointsContextService>(*game_);
    ASSERT_NE(points->ViewController(), nullptr);
    core::ServiceInitializationExtensions::RegisterAndLoadNewService<ControlPointsContextService>(*game_);
    auto statistics =
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<PlayerStatisticContextService>(
            *game_);
    EXPECT_NE(statistics->Feed(), nullptr);
    const auto scores = Widget()->GetViews<TeamScoreView>();
    // Asserted because the next line indexes the list.
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0]->_TextCP->text(), "0");
}

}  // namespace
}  // namespace fox::content
