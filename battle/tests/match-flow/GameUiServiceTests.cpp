/*
 * Exercises the battle UI service against a canvas whose panels are real scene objects. The
 * fixture removes the ready-made UI service of its base class and registers a canvas provider
 * instead, so a test first puts panels on the canvas and then loads a fresh service that picks
 * them up. Switching states by type then shows or hides those panels, runs enter callbacks and
 * notifies change listeners. The scope test builds separate containers to check whose canvas a
 * service adopts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/match-flow/EndGamePanels.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/tests/match-flow/MatchFlowTestSupport.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/GameContainer.h"
#include "core/ui/PanelsContainer.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"

namespace fox::battle::testing {
namespace {

class GameUiServiceTest : public MatchFlowTest {
protected:
    GameUiServiceTest() {
        // The base fixture has already registered its own ui_, which knows nothing of this canvas.
        // It is dropped so that the service each test loads is the one in the container.
        container().Unregister<GameUiService>();
        canvas_ = engine::GameObject::Create("GameCanvas")->AddComponent<core::PanelsContainer>();
        // The aliasing constructor with an empty owner gives a pointer that counts no references
        // and deletes nothing, so the container refers to the canvas without owning it.
        container().RegisterInstance<core::IDataProvider<core::PanelsContainer>>(
            std::shared_ptr<core::IDataProvider<core::PanelsContainer>>(std::shared_ptr<void>(), canvas_));
    }

    template <class T>
    T* Add() {
        T* panel = engine::GameObject::Create(rt::TypeOf<T>().Name(), canvas_->transform())
                       ->template AddComponent<T>();
        canvas_->AddView(panel);
        return panel;
    }

    core::PanelsContainer* canvas_ = nullptr;
};

TEST_F(GameUiServiceTest, TheBattleStatesShowTheirPanelsAndNeverTouchTheIgnoredOnes) {
    auto* joystick = Add<ui::JoystickPanel>();
    auto* hud = Add<ui::GameHudPanel>();
    auto* winLose = Add<WinLosePanel>();
    auto* leave = Add<LeaveMenuPanel>();
    // Opened by hand before the service loads. It must still be open after both switches below,
    // which shows that the service leaves this panel alone.
    leave->CanvasEnabled(true, true);
    std::shared_ptr<GameUiService> announced;
    // The subscription has to exist before Load, because the announcement is expected to have
    // arrived by the time Load returns.
    auto link = bus_->SubscribeScoped<GameUiServiceSignal>(
        [&](const GameUiServiceSignal& s) { announced = s.Service; }, this);
    auto ui = Load<GameUiService>();
    EXPECT_EQ(announced, ui);

    ui->SwitchToUIState<LiveState>();
    EXPECT_TRUE(joystick->gameObject()->activeSelf());
    EXPECT_TRUE(hud->IsPanelActive());
    EXPECT_FALSE(winLose->gameObject()->activeSelf());
    EXPECT_TRUE(leave->IsPanelActive());
    ui->SwitchToUIState<WinLoseState>();
    EXPECT_TRUE(winLose->IsPanelActive());
    EXPECT_FALSE(joystick->IsPanelActive());
    EXPECT_TRUE(leave->IsPanelActive());
    // One per SwitchToUIState call; loading the service adds none.
    EXPECT_EQ(ui->Switches(), 2);
}

TEST_F(GameUiServiceTest, TheBattleScopeNeverTakesTheCanvasOfTheRoot) {
    Add<ui::GameHudPanel>();
    // The battle scope under a root whose canvas (here the fixture's) is the global one.
    auto game = std::make_shared<core::GameContainer>();
    game->ParentContainer = container_;
    // A container that held an owning pointer to itself would never be freed, so this one is
    // non-owning too.
    game->RegisterInstance(std::shared_ptr<core::GameContainer>(std::shared_ptr<void>(), game.get()));
    auto ui = core::ServiceInitializationExtensions::RegisterAndLoadNewService<GameUiService>(*game);
    EXPECT_TRUE(ui->Panels().empty());
    // Its own panels join it later.
    auto* hud = engine::GameObject::Create("Hud")->AddComponent<ui::GameHudPanel>();
    ui->AddPanel(hud);
    ui->SwitchToUIState<LiveState>();
    EXPECT_TRUE(hud->IsPanelActive());
    // The single view is the panel added at the start, so the panel given to the service did not
    // leak onto the fixture's canvas.
    EXPECT_EQ(canvas_->Views.size(), 1u);

    // A canvas of the battle scope's own is taken.
    auto own = std::make_shared<core::GameContainer>();
    own->ParentContainer = container_;
    own->RegisterInstance(std::shared_ptr<core::GameContainer>(std::shared_ptr<void>(), own.get()));
    auto* ownCanvas = engine::GameObject::Create("OwnCanvas")->AddComponent<core::PanelsContainer>();
    own->RegisterInstance<core::IDataProvider<core::PanelsContainer>>(
        std::shared_ptr<core::IDataProvider<core::PanelsContainer>>(std::shared_ptr<void>(), ownCanvas));
    auto ownUi = core::ServiceInitializationExtensions::RegisterAndLoadNewService<GameUiService>(*own);
    ownUi->AddPanel(engine::GameObject::Create("Hud2")->AddComponent<ui::GameHudPanel>());
    // With a canvas in its own scope, the service passes the added panel on to it.
    EXPECT_EQ(ownCanvas->Views.size(), 1u);
}

TEST_F(GameUiServiceTest, CallbacksOfTheEndScreensBaseNeverRun) {
    Add<ui::SharedPanel>();
    auto ui = Load<GameUiService>();
    std::vector<std::string> seen;
    // WinLoseState also counts as an EndGameUIState in the check further down, yet a callback
    // registered for the base type does not run when the derived state is entered.
    ui->AddCallbackToState<EndGameUIState>(ui::CallbackType::OnEnter, [&] { seen.push_back("base"); });
    ui->AddCallbackToState<WinLoseState>(ui::CallbackType::OnEnter, [&] { seen.push_back("win/lose"); });
    std::vector<std::string> changes;
    // The state being left is null on the first switch, which is recorded as "none".
    ui->AddStateChangeListener([&](const auto& left, const auto& entered) {
        changes.push_back((left ? left->GetType().Name() : std::string("none")) + ">" +
                          entered->GetType().Name());
    });
    ui->SwitchToUIState<LiveState>();
    ui->SwitchToUIState<WinLoseState>();
    // Entering the current state again does nothing: three calls give two changes and one
    // callback.
    ui->SwitchToUIState<WinLoseState>();
    EXPECT_EQ(seen, std::vector<std::string>{"win/lose"});
    EXPECT_EQ(changes, (std::vector<std::string>{"none>LiveState", "LiveState>WinLoseState"}));
    EXPECT_TRUE(ui->IsCurrentState<EndGameUIState>());

    ui->BackToPrevious(0);
    // The canvas object's name carries the current state, so it also shows that stepping back from
    // WinLoseState landed on LiveState.
    EXPECT_EQ(canvas_->gameObject()->name(), "GameCanvas in state: LiveState");
}

}  // namespace
}  // namespace fox::battle::testing
