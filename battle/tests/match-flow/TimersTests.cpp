/*
 * Drives the match clock, the callback timers and the end-of-match alarms through the signal bus
 * and a hand-stepped engine, then reads the results from the texts, image colours and log lines
 * they leave. Fixtures build the widget tree and register the configs first, because each service
 * looks up its views and settings while loading. A test then loads the services, fires signals and
 * steps frames, as the clock and alarms refresh on steps and not on the signal itself. Server time
 * is a plain field in milliseconds, set apart from the stepped frame time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/signals/TimerSignals.h"
#include "battle/match-flow/timers/TimeUiContextService.h"
#include "battle/match-flow/timers/TimerAlarmUiService.h"
#include "battle/match-flow/timers/TimerContextService.h"
#include "battle/tests/match-flow/MatchFlowTestSupport.h"
#include "match-network/protocol/signals/ChangeGameLengthSignal.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/timers/TimerController.h"
#include "ui/views/GameTopCenterWidget.h"

namespace fox::battle {
namespace {

// Builds the panel, widget and timer text that the clock service searches for. No service is
// loaded here, so a test can still alter the tree or the config before calling Load.
class TimersTest : public testing::MatchFlowTest {
protected:
    TimersTest() {
        // 420 seconds is the 07:00 that the clock tests expect at the start.
        timeConfig_->GameDurationInSeconds = 420;
        container().RegisterInstance(timeConfig_);
        auto* panelObject = engine::GameObject::Create("SharedPanel");
        auto* panel = panelObject->AddComponent<ui::SharedPanel>();
        auto* widgetObject = engine::GameObject::Create("GameTopCenterWidget", panelObject->transform());
        widget_ = widgetObject->AddComponent<ui::GameTopCenterWidget>();
        panel->Views.emplace_back(widget_);
        timer_ = engine::GameObject::Create("Timer", widgetObject->transform())->AddComponent<TimerView>();
        timer_->_Text = timer_->gameObject()->AddComponent<engine::Text>();
        widget_->Views.emplace_back(timer_);
        ui_->AddPanel(panel);
    }

    std::string Shown() const { return timer_->_Text->text(); }

    // The new view is listed in Views as well as parented to the widget; lookups go through that
    // list, so an alarm service loaded later can find it. Call it before the service loads.
    template <class V>
    V* AddAlarmView() {
        auto* view = engine::GameObject::Create("Alarm", widget_->transform())->AddComponent<V>();
        view->_Image = view->gameObject()->template AddComponent<engine::Image>();
        widget_->Views.emplace_back(view);
        return view;
    }

    // Shared with the container, so a test and the services see the same config object.
    std::shared_ptr<matchnet::match::TimeConfig> timeConfig_ =
        std::make_shared<matchnet::match::TimeConfig>();
    ui::GameTopCenterWidget* widget_ = nullptr;
    TimerView* timer_ = nullptr;
};

TEST_F(TimersTest, ClockTextsAreMinutesAndSecondsOfATimeSpan) {
    struct Case {
        std::int32_t seconds;
        const char* text;
    };
    // Only the minutes and seconds parts of the span are shown, so 3600 s wraps to 00:00 instead
    // of 60:00. Negative spans are shown as zero, not with a sign.
    for (const Case& c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{419, "06:59"}, Case{420, "07:00"},
                          Case{3599, "59:59"}, Case{3600, "00:00"}, Case{-5, "00:00"}})
        EXPECT_EQ(TimeUiContextService::Format(c.seconds), c.text) << c.seconds;
}

TEST_F(TimersTest, TheClockStartsAtTheMatchLengthAndCountsDownToOneSecond) {
    auto time = Load<matchnet::TimeContextService>();
    auto clock = Load<TimeUiContextService>();
    EXPECT_EQ(Shown(), "07:00");
    EXPECT_EQ(clock->CurrentTime, 420);

    // In milliseconds: the start stamp is 1000000 - 417700 = 582300, the end is 582300 + 420000 =
    // 1002300, so 2300 ms remain. The clock rounds up, hence 00:03 and not 00:02.
    room_->serverTime = 1000000;
    // Started 420 s minus 2.3 s ago: 2.3 s are left.
    bus_->FireSignal(std::make_shared<matchnet::GameStartedSignal>(room_->serverTime - 417700));
    step().Step(0.0);
    EXPECT_EQ(Shown(), "00:03");
    std::vector<std::string> seen;
    // Forty steps of 0.1 s make 4 s, well past the 2.3 s that remain. The clock must therefore
    // stop by itself, and its last value is 1, never 0.
    for (int i = 0; i < 40; ++i) {
        step().Step(0.1);
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen.front(), "00:03");
    EXPECT_EQ(seen.back(), "00:01");
    for (const auto& text : seen) EXPECT_NE(text, "00:00");
    EXPECT_EQ(clock->CurrentTime, 1);
}

TEST_F(TimersTest, WithoutAnEndTimeTheClockLogsAndCountsFromStampZero) {
    // The match time service is deliberately not loaded, so nothing supplies an end time. The end
    // then counts as stamp 0, and 0 - 5000 ms gives the -5 s expected below.
    auto clock = Load<TimeUiContextService>();
    room_->serverTime = 5000;
    bus_->FireSignal(std::make_shared<matchnet::GameStartedSignal>());
    step().Step(0.0);
    EXPECT_NE(std::find(logger_->errors.begin(), logger_->errors.end(), "game end time is null"),
              logger_->errors.end());
    // The start is after the end: a negative time, shown as 00:00.
    EXPECT_EQ(clock->CurrentTime, -5);
    EXPECT_EQ(Shown(), "00:00");
}

TEST_F(TimersTest, ANewLengthOrPlayForeverRestartsTheClock) {
    auto clock = Load<TimeUiContextService>();
    bus_->FireSignal(std::make_shared<matchnet::protocol::ChangeGameLengthSignal>(90));
    step().Step(0.0);
    EXPECT_EQ(Shown(), "01:30");
    // Play-forever sets the clock to one hour. The number is checked instead of the text because
    // 3600 s is displayed as 00:00. Half a second later it still reads 3600, as part seconds round
    // up.
    bus_->FireSignal(DevPlayForeverSignal{});
    step().Step(0.5);
    EXPECT_EQ(clock->CurrentTime, 3600);
}

TEST_F(TimersTest, APanelWithoutTimerViewFailsTheLoad) {
    // Emptying the list is enough to hide the timer: its object still exists under the widget, but
    // the service looks only in Views. The load must both throw and log the reason.
    widget_->Views.clear();
    EXPECT_THROW(Load<TimeUiContextService>(), std::runtime_error);
    EXPECT_NE(
        std::find(logger_->errors.begin(), logger_->errors.end(), "Cant get timerView in TeamScorePanel"),
        logger_->errors.end());
}

// The callback gets a value at once on start and afterwards only when the whole second changes.
// After 25 frames of 0.1 s, 2.5 s have passed, which is reported as 2 because the ascending timer
// rounds down.
TEST_F(TimersTest, TheAscendingTimerCountsWholeSecondsOfGameTimeUntilStopped) {
    std::vector<std::int32_t> seen;
    auto routines = container().Resolve<core::ICoroutineExecutor>();
    ui::TimerController counter(routines, [&](std::int32_t t) { seen.push_back(t); });
    counter.StartAscendingTimer();
    ASSERT_EQ(seen, (std::vector<std::int32_t>{0}));
    step().StepFrames(25, 0.1);
    EXPECT_EQ(seen.back(), 2);
    counter.StopTimer();
    // Taken after the stop, so any later growth of the list would mean the routine is still
    // running.
    const auto count = seen.size();
    step().StepFrames(10, 0.1);
    EXPECT_EQ(seen.size(), count);
    // A zero countdown still shows its one value, then ends.
    counter.StartDescendingTimer(0.0f);
    step().StepFrames(3, 0.1);
    EXPECT_EQ(seen.back(), 0);
    EXPECT_EQ(counter.CurrentFormattedTime(), 0);
    // Exactly one more value over three frames: the countdown reports its zero once and does not
    // repeat it.
    EXPECT_EQ(seen.size(), count + 1);
}

TEST_F(TimersTest, NamedTimersRunOncePerIdAtATime) {
    auto timers = Load<TimerContextService>();
    int fired = 0;
    bus_->FireSignal(InitTimerSignal{"x", 2.0f, [&] { ++fired; }});
    // This request is refused because "x" is still running: it logs a warning and its callback is
    // dropped. Had it replaced the first, fired would end at 100; had both run, at 101.
    bus_->FireSignal(InitTimerSignal{"x", 2.0f, [&] { fired += 100; }});
    ASSERT_EQ(logger_->warnings.size(), 1u);
    EXPECT_EQ(logger_->warnings[0], "<b>timer with id x  --  2  already exists</b>");
    // Runs slightly longer than the 2 s timer, so the summed 0.1 s steps are sure to pass its end.
    step().RunFor(2.2, 0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timers->IsRunning("x"));

    // The id is free again once its timer has finished, so this start succeeds without a second
    // warning. Stopping it discards the callback: fired stays 1 instead of reaching 11.
    bus_->FireSignal(InitTimerSignal{"x", 1.0f, [&] { fired += 10; }});
    EXPECT_TRUE(timers->IsRunning("x"));
    bus_->FireSignal(StopTimer{"x"});
    step().RunFor(2.0, 0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(logger_->warnings.size(), 1u);
}

// Adds alarm views and thresholds to the clock's widget. The base constructor has already run, so
// widget_ and the container are ready to use here.
class AlarmTest : public TimersTest {
protected:
    AlarmTest() {
        auto points = std::make_shared<matchnet::match::PointsConfigAllMods>();
        points->PointCaptureConfig = std::make_shared<matchnet::match::PointsConfig>();
        // With a threshold of 10 percent, the points alarm begins above 1500 - 150 = 1350 points.
        points->PointCaptureConfig->MaxPointsAmount = 1500;
        container().RegisterInstance(points);
        pointsConfig_ = points->PointCaptureConfig;
        container().RegisterInstance(settingsService_);
        auto* settings = Settings();
        settings->TimeThreshold = 0;
        settings->PointsThresholdPercent = 10;
        // A flat curve gives the pulse an alpha of 0.5 at every moment, so colour checks don't
        // depend on the frame they land on.
        settings->Curve = engine::AnimationCurve::Constant(0, 1, 0.5f);
        settings->AllyColor = engine::Color(0, 0, 1, 1);
        settings->EnemyColor = engine::Color(1, 0, 0, 1);
        settings->NeutralColor = engine::Color(1, 1, 1, 1);
        blue_ = AddAlarmView<PointsAlarmView>();
        blue_->_TeamColor = TeamColor::Blue;
        red_ = AddAlarmView<PointsAlarmView>();
        red_->_TeamColor = TeamColor::Red;
        clockAlarm_ = AddAlarmView<TimerAlarmView>();
        // A marker colour that no alarm setting uses. An image still showing it has not been
        // written to, which differs from one the alarm has faded to alpha 0.
        for (auto* image : {blue_->_Image.get(), red_->_Image.get(), clockAlarm_->_Image.get()})
            image->set_color(untouched_);
    }

    // Loads the clock before the alarm and fires the start signal last, when both can hear it.
    // Scores are read through the callback on demand, so tests may change score_ after this call.
    std::shared_ptr<TimerAlarmUiService> Start() {
        Load<TimeUiContextService>();
        auto alarm = Load<TimerAlarmUiService>();
        // Team 1 is the local player's.
        alarm->UsePoints([this](std::uint8_t team) -> std::optional<std::int32_t> { return score_[team]; });
        bus_->FireSignal(std::make_shared<matchnet::GameStartedSignal>());
        return alarm;
    }

    // Tests edit the settings through this pointer after the constructor has, so both calls must
    // reach the same object.
    TimeAlarmSettings* Settings() { return settingsService_->GetSettings<TimeAlarmSettings>().get(); }

    const engine::Color untouched_{0.3f, 0.3f, 0.3f, 1};
    std::shared_ptr<core::SettingsGameService> settingsService_ =
        std::make_shared<core::SettingsGameService>();
    std::shared_ptr<matchnet::match::PointsConfig> pointsConfig_;
    // Indexed by team id: 1 is the local team, drawn as blue, and 0 is the enemy, drawn as red.
    std::int32_t score_[2] = {0, 0};
    PointsAlarmView* blue_ = nullptr;
    PointsAlarmView* red_ = nullptr;
    TimerAlarmView* clockAlarm_ = nullptr;
};

TEST_F(AlarmTest, ThePointsAlarmStartsPastNinetyPercentOfTheCapInTheLeadersColour) {
    auto alarm = Start();
    // True although nothing pulses yet: it tells that the alarm is watching, not that a threshold
    // has been crossed.
    EXPECT_TRUE(alarm->AlarmStarted());
    score_[1] = 1350;
    score_[0] = 200;
    step().StepFrames(3, 0.1);
    EXPECT_EQ(blue_->_Image->color(), untouched_);
    EXPECT_EQ(red_->_Image->color(), untouched_);

    // One point over the limit. The comparison is strict, since exactly 1350 left both markers
    // untouched. The leader's marker takes the ally colour with the curve's alpha, and the other
    // team's marker is faded out.
    score_[1] = 1351;
    step().StepFrames(3, 0.1);
    EXPECT_EQ(blue_->_Image->color(), engine::Color(0, 0, 1, 0.5f));
    EXPECT_FLOAT_EQ(red_->_Image->color().a, 0.0f);
    // The clock's own alarm waits for its threshold.
    EXPECT_EQ(clockAlarm_->_Image->color(), untouched_);
}

// Both teams are past 1350, so only the missing leader can keep the markers untouched.
TEST_F(AlarmTest, EqualScoresColourNoTeamMarker) {
    Start();
    score_[1] = 1400;
    score_[0] = 1400;
    step().StepFrames(3, 0.1);
    EXPECT_EQ(blue_->_Image->color(), untouched_);
    EXPECT_EQ(red_->_Image->color(), untouched_);
}

TEST_F(AlarmTest, ACapOfZeroGivesNoPointsAlarm) {
    // Ten percent of zero is zero, so without a special case a score of 1400 would count as past
    // the limit. The cap is changed before Start so the services never see the old one.
    pointsConfig_->MaxPointsAmount = 0;
    Start();
    score_[1] = 1400;
    step().StepFrames(3, 0.1);
    EXPECT_EQ(blue_->_Image->color(), untouched_);
    EXPECT_EQ(red_->_Image->color(), untouched_);
}

TEST_F(AlarmTest, TheClockPulsesBelowItsThresholdAndTheEndStopsTheAlarm) {
    Settings()->TimeThreshold = 30;
    Start();
    // A 20 s match lies below the 30 s threshold at once. Team 0 leads with 10 points, which turns
    // the clock red but is far too few for the points alarm.
    bus_->FireSignal(std::make_shared<matchnet::protocol::ChangeGameLengthSignal>(20));
    score_[0] = 10;
    step().StepFrames(3, 0.1);
    EXPECT_EQ(clockAlarm_->_Image->color(), engine::Color(1, 0, 0, 0.5f));
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    // Repainted after the end signal, so an alarm that was still running would overwrite the
    // marker colour within the next frames.
    clockAlarm_->_Image->set_color(untouched_);
    step().StepFrames(3, 0.1);
    EXPECT_EQ(clockAlarm_->_Image->color(), untouched_);
}

}  // namespace
}  // namespace fox::battle
