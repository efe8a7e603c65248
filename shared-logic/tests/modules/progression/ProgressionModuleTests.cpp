/*
 * Drives ProgressionModule through load, battle start and battle end signals and checks its
 * counters, its daily report and its log. The local time carried by the signals moves the day: a
 * report falls due at 04:00, and a load at or after that time reports and starts a new day. The
 * Progression fixture sends the signals, collects the reported days and gives access to the
 * module's state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/DateTime.h"
#include "shared-logic/modules/progression/ProgressionModule.h"
#include "shared-logic/records/MatchResult.h"
#include "shared-logic/signals/BattleStartedSharedLogicSignal.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"
#include "shared-logic/signals/GameLoadedSharedLogicSignal.h"
#include "shared-logic/tests/modules/RulesTestEngine.h"

namespace fox::shared {
namespace {

int64_t At(int day, int hour, int minute = 0) {
    return rt::DateTime(2026, 3, day, hour, minute, 0).Ticks();
}

// The callback captures this, so a fixture has to stay where it was made; a copy would leave new
// reports going to the first one.
struct Progression : test::RulesTestEngine {
    Progression() {
        module = engine.GetModule<ProgressionModule>();
        module->ReportForDaysAction->Subscribe([this](int32_t days) { reports.push_back(days); });
    }
    // Delivers after processing, unlike StartBattle and EndBattle, so that reports can be checked
    // as soon as Load returns.
    void Load(int64_t localTime, int32_t previousSeconds = 0) {
        auto signal = std::make_shared<GameLoadedSharedLogicSignal>();
        signal->CurrentUserLocalTime = localTime;
        signal->PrevoiusSessionSecondsAmount = previousSeconds;
        ProcessSignal(signal);
        Deliver();
    }
    void StartBattle(int64_t localTime) {
        auto signal = std::make_shared<BattleStartedSharedLogicSignal>();
        signal->CurrentUserLocalTime = localTime;
        ProcessSignal(signal);
    }
    void EndBattle(int32_t map, int32_t mode, MatchResult result, int32_t amount = 1) {
        auto signal = std::make_shared<EndBattleSharedLogicSignal>();
        signal->BattleEndData = std::make_shared<BattleEndData>();
        signal->BattleEndData->MapIndex = map;
        signal->BattleEndData->ModeIndex = mode;
        signal->BattleEndData->MatchResult = static_cast<int32_t>(result);
        signal->BattleEndData->Amount = amount;
        ProcessSignal(signal);
    }
    std::shared_ptr<ProgressionModuleState> State() {
        return std::dynamic_pointer_cast<ProgressionModuleState>(module->RawState());
    }

    std::shared_ptr<ProgressionModule> module;
    std::vector<int32_t> reports;
};

TEST(ProgressionModuleTest, TheFirstLoadSetsTheReportDayAt4InTheMorning) {
    struct Case {
        int64_t loaded;
        int64_t report;
    };
    // Before 04:00 the report is due the same day; at 04:00 sharp it moves to the next day.
    for (const Case& c : {Case{At(10, 2, 30), At(10, 4)}, Case{At(10, 4), At(11, 4)},
                          Case{At(10, 23, 59), At(11, 4)}, Case{At(10, 0), At(10, 4)}}) {
        // A new engine for each case, since a second load on the same one would no longer be a
        // first start.
        Progression p;
        p.Load(c.loaded, 90);
        const auto state = p.State();
        EXPECT_EQ(state->NextReportDayLocalTime, c.report);
        EXPECT_EQ(state->FirstStartLocalUserTime, c.loaded);
        EXPECT_EQ(state->LastGameLoadedLocalUserTime, c.loaded);
        EXPECT_EQ(p.module->SessionTotal(), 1);
        EXPECT_EQ(p.module->SecondsInGame(), 90);
        EXPECT_TRUE(p.reports.empty());
        ASSERT_EQ(p.log.size(), 2u);
        EXPECT_EQ(p.log[0], "It is a first start!");
        EXPECT_EQ(p.log[1].rfind("Get loaded time: ", 0), 0u) << p.log[1];
    }
}

TEST(ProgressionModuleTest, ALoadPastTheReportTimeReportsTheWholeDaysMissed) {
    struct Case {
        int hoursAfterReport;
        int32_t days;
    };
    // The days fit the hours divided by 24, rounded down, with a minimum of 1: 0 and 47 hours give
    // 1, 49 give 2 and 73 give 3.
    for (const Case& c : {Case{0, 1}, Case{30, 1}, Case{47, 1}, Case{49, 2}, Case{73, 3}}) {
        Progression p;
        p.Load(At(10, 12));  // report due on the 11th at 04:00
        p.log.clear();
        const int64_t loaded = rt::DateTime(At(11, 4)).AddHours(c.hoursAfterReport).Ticks();
        p.Load(loaded, 60);
        EXPECT_EQ(p.reports, std::vector<int32_t>{c.days}) << c.hoursAfterReport;
        ASSERT_GE(p.log.size(), 3u);
        EXPECT_EQ(p.log[0].rfind("Okay. Try report! Because of report date is ", 0), 0u) << p.log[0];
        EXPECT_EQ(p.log[1], "Unreported total hours: " + std::to_string(c.hoursAfterReport));
        EXPECT_EQ(p.module->SessionTotal(), 2);
        EXPECT_EQ(p.module->SecondsInGame(), 60);
        // The due time must move past this load, or the next one would report the same days again.
        EXPECT_GT(p.State()->NextReportDayLocalTime, loaded);
    }
}

TEST(ProgressionModuleTest, ASecondLoadTheSameDayOnlyCountsTheSession) {
    Progression p;
    p.Load(At(10, 12));
    p.StartBattle(At(10, 13));
    p.log.clear();
    // 03:59 on the 11th is another date but still a minute before the report is due, so the day's
    // match count is kept.
    p.Load(At(11, 3, 59), 10);
    EXPECT_EQ(p.log, std::vector<std::string>{"Already load game today!"});
    EXPECT_TRUE(p.reports.empty());
    EXPECT_EQ(p.module->SessionTotal(), 2);
    EXPECT_EQ(p.module->MatchNumberDay(), 1);
    EXPECT_EQ(p.State()->LastGameLoadedLocalUserTime, At(11, 3, 59));
}

TEST(ProgressionModuleTest, BattlesCountTodayUntilTheReportTimeAndANewDayClearsTheCount) {
    Progression p;
    p.Load(At(10, 12));
    p.StartBattle(At(10, 13));
    p.StartBattle(At(11, 4));  // at the report time: still today
    p.StartBattle(At(11, 5));  // after it: only the total
    EXPECT_EQ(p.module->MatchNumberDay(), 2);
    EXPECT_EQ(p.module->BattleNumber(), 3);
    p.Load(At(11, 6));
    // 06:00 is past the due time, so this load clears the day's 2 matches while the total stays at
    // 3.
    EXPECT_EQ(p.module->MatchNumberDay(), 0);
    EXPECT_EQ(p.module->BattleNumber(), 3);
    EXPECT_EQ(p.module->DaySinceInstall(), 0);
    // From the 10th at 12:00 to the 13th at 07:00 is 67 hours, which is 2 whole days; counting
    // dates would give 3.
    p.Load(At(13, 7));
    EXPECT_EQ(p.module->DaySinceInstall(), 2);
}

TEST(ProgressionModuleTest, EndedBattlesAreCountedByResultMapAndModeAndLeavingIsNotFinishing) {
    Progression p;
    p.EndBattle(1, 2, MatchResult::Win);
    p.EndBattle(1, 2, MatchResult::Win, 7);  // same entry: one more, whatever was sent
    p.EndBattle(1, 3, MatchResult::Win);
    p.EndBattle(1, 2, MatchResult::Leave, 5);  // a new entry keeps the amount sent
    const auto state = p.State();
    ASSERT_EQ(state->BattleEndData->size(), 3u);
    EXPECT_EQ((*state->BattleEndData)[0]->Amount, 2);
    EXPECT_EQ((*state->BattleEndData)[1]->ModeIndex, 3);
    // The state stores the result as a number, and 3 is the value of Leave.
    EXPECT_EQ((*state->BattleEndData)[2]->MatchResult, 3);
    EXPECT_EQ((*state->BattleEndData)[2]->Amount, 5);
    // 2 + 1 from the two Win entries; the 5 of the Leave entry are left out.
    EXPECT_EQ(p.module->BattleTotal(), 3);
}

TEST(ProgressionModuleTest, ANewStateIsStampedWithTheCommandTimeAndADamagedOneIsLoggedAndKept) {
    Progression p;
    EXPECT_EQ(p.State()->CreateStateUtcTime, 0);  // made while the engine was built, before any command
    EXPECT_TRUE(p.State()->BattleEndData.HasValue());
    EXPECT_TRUE(p.State()->BattleEndData->empty());

    p.Load(At(10, 12));
    p.log.clear();
    p.module->SerializedState(rt::Bytes{0xc1});
    ASSERT_EQ(p.log.size(), 1u);
    EXPECT_EQ(p.log[0].rfind("Something wrong with because of: ", 0), 0u) << p.log[0];
    // The session counted by the load above is still there, so the unreadable bytes did not
    // replace the state.
    EXPECT_EQ(p.module->SessionTotal(), 1);

    // A profile whose stored state cannot be read still loads; the module has no state to answer from.
    auto profile = test::RulesTestEngine::NewProfile();
    (*profile->ModulesDict)["ProgressionModule"] = rt::Bytes{0xc1};
    // The bad entry is put in the profile before the engine is built, because the module's state
    // is taken from there. Building must succeed; the exception is expected from the question
    // asked afterwards.
    test::RulesTestEngine damaged(profile);
    EXPECT_THROW(damaged.engine.GetModule<ProgressionModule>()->SessionTotal(), rt::NullReferenceException);
}

}  // namespace
}  // namespace fox::shared
