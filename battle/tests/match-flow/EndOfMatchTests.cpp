/*
 * Tests the way from the end-of-match signal through the end screens to leaving the match. A
 * shared fixture counts leave and next signals and stores the match reports, while End starts a
 * match result. Each test loads just the services it needs, then fires clicks or steps time and
 * checks the UI state, panels or recorded signals. Derived fixtures add a fading HUD with slow
 * motion, the win/lose panel, or the leave service. Since the time scale is global, the fixture
 * sets it back at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/match-flow/EndGamePanels.h"
#include "battle/common/signals/EndGameSignals.h"
#include "battle/common/signals/LeaveSignals.h"
#include "battle/common/ui/GameUiStates.h"
#include "battle/match-flow/end/EndGameSmoothService.h"
#include "battle/match-flow/end/EndGameUiStatesGameContextService.h"
#include "battle/match-flow/end/HeadlessPlayer.h"
#include "battle/match-flow/end/LeaveContextService.h"
#include "battle/match-flow/end/MvpGameContextService.h"
#include "battle/match-flow/end/WinLoseGameContextService.h"
#include "battle/tests/match-flow/MatchFlowTestSupport.h"
#include "core/di/GameContainer.h"
#include "core/scenes/SceneManagerService.h"
#include "core/scenes/ShowLoadingScreenSignal.h"
#include "core/scenes/StartLoadSceneSignal.h"
#include "engine/time/Time.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"

namespace fox::battle {
namespace {

// Fixed texts without language data: locale changes are ignored and subscriptions come back empty.
class Texts : public rt::Object, public core::ILocalization {
    FOX_INLINE_CLASS(Texts, "Tests.EndOfMatchTexts", rt::Object, core::ILocalization)
public:
    rt::Subscription AddOnChangeLocale(std::function<void()>) override { return {}; }
    bool RemoveOnChangeLocale(rt::Subscription) override { return false; }
    rt::ScopedSubscription SubscribeOnChangeLocale(std::function<void()>) override { return {}; }
    const std::string& CurrentLocale() const override { return locale_; }
    void SetCurrentLocale(const std::string&) override {}
    engine::SystemLanguage CurrentLanguage() const override { return {}; }
    const std::vector<std::string>& Languages() override { return languages_; }
    // One key has a real translation, so a looked-up text differs from its key: "Common/Claim"
    // gives "Claim", while other keys return themselves.
    std::string Get(std::string_view key) override {
        return key == "Common/Claim" ? "Claim" : std::string(key);
    }
    std::string Format(std::string_view key, std::span<const rt::FormatArg>) override {
        return std::string(key);
    }

private:
    std::string locale_ = "en_US";
    std::vector<std::string> languages_;
};

class EndOfMatchTest : public testing::MatchFlowTest {
protected:
    EndOfMatchTest() {
        container().RegisterInstance<core::ILocalization>(std::make_shared<Texts>());
        bus_->Subscribe<LeaveSignal>([this](const LeaveSignal&) { ++leaves_; }, this);
        // Counts every NextClickSignal on the bus, those fired by a test as well as those sent by
        // a service.
        bus_->Subscribe<NextClickSignal>([this](const NextClickSignal&) { ++nexts_; }, this);
        bus_->Subscribe<PlayOnMapSignal>([this](const PlayOnMapSignal& s) { reports_.push_back(s); }, this);
    }
    // The scale is static engine state; a slow-motion test would otherwise leave later tests
    // running slowed down.
    ~EndOfMatchTest() override { engine::Time::set_timeScale(1.0f); }

    // Also false when there is no state yet, because dynamic_cast of a null pointer gives null.
    template <class S>
    bool Showing() const {
        return dynamic_cast<const S*>(ui_->CurrentState().get()) != nullptr;
    }
    // Sends the winning team's index, or nullopt for a draw. The local team is 1 in these tests,
    // so End(1) is a win and End(0) a defeat.
    void End(std::optional<std::int32_t> winner) {
        bus_->FireSignal(matchnet::protocol::EndGameSignal(winner, std::nullopt));
    }

    int leaves_ = 0;
    int nexts_ = 0;
    std::vector<PlayOnMapSignal> reports_;
};

TEST_F(EndOfMatchTest, NextAndBackWalkTheEndScreensAndTheLastNextLeavesOnce) {
    auto screens = Load<EndGameUiStatesGameContextService>();
    // Before the match has ended, Back must not open a screen.
    bus_->FireSignal(BackClickSignal{});
    EXPECT_EQ(ui_->CurrentState(), nullptr);
    End(1);
    EXPECT_TRUE(Showing<WinLoseState>());
    EXPECT_EQ(screens->GameState(), "Win");
    // The win/lose screen is the first one, so Back has nowhere to go and the screen stays.
    bus_->FireSignal(BackClickSignal{});
    EXPECT_TRUE(Showing<WinLoseState>());

    bus_->FireSignal(NextClickSignal{});
    EXPECT_TRUE(Showing<MvpShowGameState>());
    bus_->FireSignal(NextClickSignal{});
    EXPECT_TRUE(Showing<TeamResultsState>());
    bus_->FireSignal(BackClickSignal{});
    EXPECT_TRUE(Showing<MvpShowGameState>());
    bus_->FireSignal(NextClickSignal{});
    EXPECT_TRUE(Showing<TeamResultsState>());
    bus_->FireSignal(NextClickSignal{});
    EXPECT_TRUE(Showing<RewardingState>());
    EXPECT_EQ(leaves_, 0);
    bus_->FireSignal(NextClickSignal{});
    // A second Next on the last screen must not leave twice: the count stays at one and the
    // rewarding screen remains.
    bus_->FireSignal(NextClickSignal{});
    EXPECT_EQ(leaves_, 1);
    EXPECT_TRUE(Showing<RewardingState>());
}

TEST_F(EndOfMatchTest, TheOutcomeIsSeenFromTheLocalTeam) {
    struct Case {
        std::optional<std::int32_t> winner;
        const char* state;
    };
    for (const Case& c : {Case{std::nullopt, "Draw"}, Case{1, "Win"}, Case{0, "Defeat"}}) {
        auto screens = Load<EndGameUiStatesGameContextService>();
        End(c.winner);
        EXPECT_EQ(screens->GameState(), c.state);
        // Each round loads a fresh service, so the old one is unloaded first and does not react to
        // the next End.
        screens->UnloadService();
    }
}

// Records what the slow motion does to the HUD, the time scale and the bus. The panel is added
// before the services are loaded, and group_ points at its canvas group so that alpha can be read
// after each step.
class SlowMotionTest : public EndOfMatchTest {
protected:
    SlowMotionTest() {
        auto* hud = engine::GameObject::Create("Hud")->AddComponent<ui::GameHudPanel>();
        hud->CanvasGroup =
            engine::Ref<engine::CanvasGroup>(hud->gameObject()->AddComponent<engine::CanvasGroup>());
        group_ = hud->CanvasGroup.get();
        ui_->AddPanel(hud);
        screens_ = Load<EndGameUiStatesGameContextService>();
        smooth_ = Load<EndGameSmoothService>();
        bus_->Subscribe<ThrowEndGameScreen>(
            [this](const ThrowEndGameScreen& s) { thrown_.push_back(s.WinnerTeamIndex); }, this);
    }

    std::shared_ptr<EndGameUiStatesGameContextService> screens_;
    std::shared_ptr<EndGameSmoothService> smooth_;
    engine::CanvasGroup* group_ = nullptr;
    // Holds the winner as sent, with nullopt for a draw, so that team 0 and no winner stay
    // distinct.
    std::vector<std::optional<std::int32_t>> thrown_;
};

TEST_F(SlowMotionTest, TheGameSlowsOverTwoAndAHalfSecondsWhileTheHudFades) {
    End(0);
    EXPECT_TRUE(Showing<WinLoseState>());
    // Each frame sets the scale for the time passed before it (eighths of a second add up exactly).
    std::vector<float> scales, alphas;
    // Twenty steps of 0.125 s make exactly the 2.5 s of the slow motion.
    for (int i = 0; i < 20; ++i) {
        step().Step(0.125);
        scales.push_back(engine::Time::timeScale());
        alphas.push_back(group_->alpha());
    }
    EXPECT_FLOAT_EQ(scales[0], 1.0f);
    // Entry 8 is set for the 1.0 s before it: 1.0 / 2.5 = 0.4 of the way, so 1 - 0.87 * 0.4 =
    // 0.652. Entry 19 stands at 2.375 s, 0.95 of the way, which gives 0.1735.
    EXPECT_NEAR(scales[8], 1.0f - 0.87f * 0.4f, 1e-5f);
    EXPECT_NEAR(scales[19], 1.0f - 0.87f * 0.95f, 1e-5f);
    // The alpha, unlike the scale, includes the current frame: entry 13 is 14 * 0.125 = 1.75 s.
    // The fade fills the last 0.75 s, so at 2.0 s a third is gone and alpha is about 0.667.
    EXPECT_FLOAT_EQ(alphas[13], 1.0f);                     // 1.75 s
    EXPECT_NEAR(alphas[15], 1.0f - 0.25f / 0.75f, 1e-5f);  // 2.0 s
    EXPECT_FLOAT_EQ(alphas[19], 0.0f);                     // 2.5 s
    // The end screen is thrown once, when the 2.5 s are over, and carries the winner passed to
    // End.
    ASSERT_EQ(thrown_.size(), 1u);
    EXPECT_EQ(thrown_[0], std::optional<std::int32_t>(0));

    // Then 5 % slower each frame, down to a thousandth.
    const float before = engine::Time::timeScale();
    step().Step(0.1);
    EXPECT_NEAR(engine::Time::timeScale(), before * 0.95f, 1e-6f);
    // From about 0.165, roughly 100 frames at 0.95 reach 0.001, so 120 are enough to hit the
    // floor. They last 1.2 s together, too short for the automatic Next.
    for (int i = 0; i < 120; ++i) step().Step(0.01);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.001f);
    EXPECT_EQ(nexts_, 0);
}

// The ten seconds start when the slow motion ends. 2.5 + 9.95 = 12.45 s is just too early, and the
// further 0.2 s crosses 12.5 s.
TEST_F(SlowMotionTest, TenSecondsOnTheEndScreenMoveOnToTheMvpInNormalTime) {
    End(std::nullopt);
    step().RunFor(2.5, 0.1);
    step().RunFor(9.95, 0.1);
    EXPECT_EQ(nexts_, 0);
    step().RunFor(0.2, 0.1);
    EXPECT_EQ(nexts_, 1);
    EXPECT_TRUE(Showing<MvpShowGameState>());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // A manual Next goes on, and time stays normal.
    bus_->FireSignal(NextClickSignal{});
    EXPECT_TRUE(Showing<TeamResultsState>());
    // Several frames, because a slow-down still running would take 5 % off the scale in each of
    // them.
    step().StepFrames(5, 0.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SlowMotionTest, ANextBeforeTheEndOfTheSlowMotionRestoresTimeAndStopsTheAutomaticNext) {
    End(1);
    step().RunFor(1.0, 0.1);
    EXPECT_LT(engine::Time::timeScale(), 1.0f);
    bus_->FireSignal(NextClickSignal{});
    EXPECT_TRUE(smooth_->ShownNextScreen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Long enough to pass the 12.5 s at which the automatic Next would come; the single count
    // below is the manual click.
    step().RunFor(15.0, 0.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(nexts_, 1);
    EXPECT_TRUE(Showing<MvpShowGameState>());
}

// Win/lose panel with a title and one view per result type. The screen service is loaded without
// the one that switches end screens, so the panel has to react to the end signal itself.
class WinLoseTest : public EndOfMatchTest {
protected:
    WinLoseTest() {
        auto* object = engine::GameObject::Create("WinLosePanel");
        auto* panel = object->AddComponent<WinLosePanel>();
        title_ = engine::GameObject::Create("Title", object->transform())
                     ->AddComponent<WinLoseRuntimeLocalizationTextView>();
        title_->RuntimeLocalizedText =
            engine::Ref<engine::Text>(title_->gameObject()->AddComponent<engine::Text>());
        panel->Views.emplace_back(title_);
        // This order fixes the positions in the vector returned by Active, which the expected
        // lists follow.
        for (auto type :
             {ResultViewType::Victory, ResultViewType::Defeat, ResultViewType::Draw, ResultViewType::None}) {
            auto* view =
                engine::GameObject::Create("Result", object->transform())->AddComponent<ResultView>();
            view->_ResultViewType = type;
            views_.push_back(view);
        }
        ui_->AddPanel(panel);
        Load<WinLoseGameContextService>();
    }

    std::vector<bool> Active() const {
        std::vector<bool> out;
        for (auto* v : views_) out.push_back(v->gameObject()->activeSelf());
        return out;
    }

    WinLoseRuntimeLocalizationTextView* title_ = nullptr;
    std::vector<ResultView*> views_;
};

TEST_F(WinLoseTest, EachOutcomeShowsItsTitleAndViewsAndIsReported) {
    struct Case {
        std::optional<std::int32_t> winner;
        const char* key;
        std::vector<bool> active;  // victory, defeat, draw, none
        bool win;
    };
    // The None view is active for each outcome; of the other three, just the matching one is.
    for (const Case& c : {Case{std::nullopt, "GameCanvas/MatchEnded/Draw", {false, false, true, true}, false},
                          Case{1, "GameCanvas/MatchEnded/WeWin", {true, false, false, true}, true},
                          Case{0, "GameCanvas/MatchEnded/WeLost", {false, true, false, true}, false}}) {
        // The same service handles all three rounds, so the reports are cleared to let each round
        // expect exactly one.
        reports_.clear();
        End(c.winner);
        EXPECT_EQ(title_->Key, c.key);
        EXPECT_EQ(Active(), c.active) << c.key;
        ASSERT_EQ(reports_.size(), 1u);
        EXPECT_EQ(reports_[0].Map, "Map2");
        EXPECT_EQ(reports_[0].Mode, "PointCapture");
        // A draw is reported as not won, the same as a defeat.
        EXPECT_EQ(reports_[0].IsWin, c.win);
    }
}

TEST_F(EndOfMatchTest, TheMvpScreenShowsAtMostThreeRatedPlayers) {
    auto* panel = engine::GameObject::Create("MvpPanel")->AddComponent<MvpPanel>();
    auto* title = engine::GameObject::Create("Title", panel->transform())
                      ->AddComponent<WinLoseRuntimeLocalizationTextView>();
    panel->Views.emplace_back(title);
    ui_->AddPanel(panel);
    auto mvp = Load<MvpGameContextService>();
    std::size_t rated = 2;
    std::vector<std::size_t> shown;
    // Both callbacks refer to local variables: the first reads rated at the time of the call, the
    // second notes how many players are to be shown.
    mvp->UseRatings({[&] { return rated; }, [&](std::size_t n) { shown.push_back(n); }});
    End(1);
    // Changed after the callbacks were handed over, which shows that the count is read again on
    // each End. Two rated players show as 2, seven are cut to 3.
    rated = 7;
    End(1);
    EXPECT_EQ(shown, (std::vector<std::size_t>{2, 3}));
    // The header key ends in the name of the game mode.
    EXPECT_EQ(title->Key, "EndGamePanel/Header/Text/PointCapture");
}

// A missing panel is reported while loading, by a logged error rather than an exception.
TEST_F(EndOfMatchTest, WithoutMvpPanelTheScreenLogsAndStaysOut) {
    Load<MvpGameContextService>();
    EXPECT_NE(std::find(logger_->errors.begin(), logger_->errors.end(), "Cant get MvpPanel"),
              logger_->errors.end());
}

TEST_F(EndOfMatchTest, TheRewardingNextBecomesAGrayClaimButton) {
    auto* panel = engine::GameObject::Create("RewardingPanel")->AddComponent<RewardingPanel>();
    auto* holder = engine::GameObject::Create("Button", panel->transform());
    auto* button = holder->AddComponent<CommonButtonView>();
    // The Next marker sits on a child, while the button that has to change is the view on its
    // parent.
    engine::GameObject::Create("Next", holder->transform())->AddComponent<NextSourceButton>();
    ui_->AddPanel(panel);
    Load<EndGameButtonsStateService>();
    End(0);
    EXPECT_EQ(button->State, ButtonState::Gray);
    EXPECT_EQ(button->IconColor, ButtonIconColor::Green);
    EXPECT_EQ(button->Icon, ButtonType::Claim);
    // The translation "Claim" in capitals; the untranslated key would give a different text.
    EXPECT_EQ(button->Text, "CLAIM");
}

// The leave service is loaded in the constructor, so panels that a test adds are there only
// afterwards.
class LeaveTest : public EndOfMatchTest {
protected:
    LeaveTest() {
        bus_->Subscribe<InGameSettingsNotificationSignal>(
            [this](const InGameSettingsNotificationSignal&) { ++settings_; }, this);
        Load<LeaveContextService>();
    }
    int settings_ = 0;
};

// Back also opens the settings when no UI state is set, the first case here. The settings screen
// and the two end screens tried add nothing, so the count stays at 2.
TEST_F(LeaveTest, TheBackKeyOpensTheInGameSettingsOnlyDuringPlay) {
    bus_->FireSignal(BackClickSignal{});
    EXPECT_EQ(settings_, 1);
    ui_->SwitchToUIState<LiveState>();
    bus_->FireSignal(BackClickSignal{});
    EXPECT_EQ(settings_, 2);
    ui_->SwitchToUIState<UserSettingsState>();
    bus_->FireSignal(BackClickSignal{});
    ui_->SwitchToUIState<WinLoseState>();
    bus_->FireSignal(BackClickSignal{});
    ui_->SwitchToUIState<RewardingState>();
    bus_->FireSignal(BackClickSignal{});
    EXPECT_EQ(settings_, 2);
}

TEST_F(LeaveTest, LeavingShowsTheLoadingScreenFirstAndTheEmptyRoomAndCancelPanels) {
    std::vector<std::string> order;
    bus_->Subscribe<core::ShowLoadingScreenSignal>(
        [&](const core::ShowLoadingScreenSignal&) { order.push_back("loading"); }, this);
    // Two separate ways to leave, a forced click and the leave signal; each one brings up the
    // loading screen once.
    bus_->FireSignal(ForceLeaveClickSignal{});
    bus_->FireSignal(LeaveSignal{});
    // No scene manager here: the loading screen is shown all the same.
    EXPECT_EQ(order, (std::vector<std::string>{"loading", "loading"}));

    auto* empty = engine::GameObject::Create("Empty")->AddComponent<EmptyRoomPanel>();
    auto* leave = engine::GameObject::Create("Leave")->AddComponent<LeaveMenuPanel>();
    ui_->AddPanel(empty);
    ui_->AddPanel(leave);
    // Opened first, as the cancel check below would prove nothing on a panel that was already
    // closed.
    leave->CanvasEnabled(true, true);
    bus_->FireSignal(RoomEmptySignal{});
    bus_->FireSignal(CancelLeaveClickSignal{});
    EXPECT_TRUE(empty->IsPanelActive());
    EXPECT_FALSE(leave->IsPanelActive());
}

}  // namespace
}  // namespace fox::battle

namespace fox::battle {
namespace {

TEST_F(EndOfMatchTest, TheHeadlessPlayerPressesNextAfterAPauseOnEachEndScreen) {
    // The player's constructor takes only the pause, so UI and bus are offered through a game
    // container nested in the outer one.
    auto game = std::make_shared<core::GameContainer>();
    game->IgnoreResolveErrors = true;
    game->RegisterInstance(ui_);
    game->RegisterInstance(bus_);
    container().RegisterInstance(game);
    HeadlessPlayer player(3.0);
    ui_->SwitchToUIState<LiveState>();
    player.Update(0.0);
    // Ten seconds of play exceed the pause of three, yet nothing is pressed, since Live is not an
    // end screen.
    player.Update(10.0);
    EXPECT_EQ(nexts_, 0);

    ui_->SwitchToUIState<WinLoseState>();
    // The pause starts at the first update that sees the screen: 13.9 is 2.9 s later and too
    // early, 14.0 completes the 3 s.
    player.Update(11.0);
    player.Update(13.9);
    EXPECT_EQ(nexts_, 0);
    player.Update(14.0);
    EXPECT_EQ(nexts_, 1);
    // A new screen waits its own pause.
    ui_->SwitchToUIState<MvpShowGameState>();
    player.Update(14.5);
    // Three seconds after the last press but only 2.5 s after this screen was first seen at 14.5,
    // so the press has to wait until 17.5.
    player.Update(17.0);
    EXPECT_EQ(nexts_, 1);
    player.Update(17.5);
    EXPECT_EQ(nexts_, 2);
}

}  // namespace
}  // namespace fox::battle

namespace fox::battle {
namespace {

TEST_F(EndOfMatchTest, AConfirmedLeaveShowsTheLoadingScreenBeforeTheMenuStartsToLoad) {
    auto scenes = std::make_shared<core::SceneManagerService>();
    // The scene manager gets its own dependencies before it is registered and the leave service
    // can find it.
    container().BuildUp(scenes);
    container().RegisterInstance(scenes);
    Load<LeaveContextService>();
    std::vector<std::string> order;
    bus_->Subscribe<core::ShowLoadingScreenSignal>(
        [&](const core::ShowLoadingScreenSignal&) { order.push_back("loading screen"); }, this);
    // Both subscriptions append to one list, which makes the order across two signal types
    // comparable.
    bus_->Subscribe<core::StartLoadSceneSignal>(
        [&](const core::StartLoadSceneSignal& s) {
            order.push_back("load " + core::SceneTypes::Name(s.SceneType));
        },
        this);
    bus_->FireSignal(ForceLeaveClickSignal{});
    // The bare scene manager has no menu scene to load and goes back; only the start counts here.
    ASSERT_GE(order.size(), 2u);
    // Just the first two entries are compared, so whatever follows the start of the menu load does
    // not matter.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 2),
              (std::vector<std::string>{"loading screen", "load Menu"}));
}

}  // namespace
}  // namespace fox::battle
