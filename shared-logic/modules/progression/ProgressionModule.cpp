/*
 * Applies three signals to the stored counters: a game load, a battle start and a battle end. A
 * load adds a session and its seconds, and on the first start, or once the stored report time is
 * reached, sets the next report time and clears today's battle count. A battle start is compared
 * with that same report time, so the daily count depends on the loads that set it. The handlers
 * reach the state through Checked, so one has to exist before the first signal arrives.
 */
#include "shared-logic/modules/progression/ProgressionModule.h"

#include <exception>

#include "runtime/Format.h"
#include "runtime/Nullable.h"
#include "shared-logic/records/MatchResult.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/BattleStartedSharedLogicSignal.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"
#include "shared-logic/signals/GameLoadedSharedLogicSignal.h"

namespace fox::shared {

ProgressionModule::~ProgressionModule() = default;

ProgressionModuleState& ProgressionModule::Checked() const {
    if (!State) throw rt::NullReferenceException();
    return *State;
}

void ProgressionModule::OnInjected() {
    ReportForDaysAction.emplace(ScheduledActionCaller());
    if (!_SignalBus) return;
    // Drops the links of an earlier injection, so that a signal is not counted twice.
    _links.Reset();
    _links += _SignalBus->Subscribe<&ProgressionModule::OnGameLoaded>(this);
    _links += _SignalBus->Subscribe<&ProgressionModule::OnBattleStarted>(this);
    _links += _SignalBus->Subscribe<&ProgressionModule::OnEndBattle>(this);
}

void ProgressionModule::MakeDefaultState() {
    State = std::make_shared<ProgressionModuleState>();
    State->CreateStateUtcTime = CommandTimestamp().Ticks();
    // The list is nullable and OnEndBattle throws on a null one, so a new state starts with an
    // empty list.
    State->BattleEndData = rt::List<std::shared_ptr<shared::BattleEndData>>{};
}

void ProgressionModule::SerializedState(const rt::Bytes& value) {
    try {
        SharedLogicModule<ProgressionModuleState>::SerializedState(value);
    } catch (const std::exception& e) {
        Log("Something wrong with because of: {0}", e.what());
    }
}

int32_t ProgressionModule::DaySinceInstall() const {
    const ProgressionModuleState& s = Checked();
    // Counts full 24-hour spans, not calendar dates: from 23:00 to 01:00 the next night is 0 days.
    return (rt::DateTime(s.LastGameLoadedLocalUserTime) - rt::DateTime(s.FirstStartLocalUserTime)).Days();
}

void ProgressionModule::SetNextReportDay(rt::DateTime localTime) {
    // A day of play runs from 04:00 to 04:00, so a load in the small hours still counts for the day
    // before.
    rt::DateTime day = localTime.Date();
    // A load at 03:30 on the 10th gives a report time of 04:00 on the 10th; a load at 04:00 on the
    // 10th gives 04:00 on the 11th.
    if (localTime.Hour() > 3) day = day.AddDays(1);
    const rt::DateTime report = day.AddHours(4);
    ProgressionModuleState& s = Checked();
    s.NextReportDayLocalTime = report.Ticks();
    s.BattleStartTodayAmount = 0;
    Log("Get loaded time: {0} nextReportDate {1}", localTime, report);
}

void ProgressionModule::OnGameLoaded(const GameLoadedSharedLogicSignal& signal) {
    ProgressionModuleState& s = Checked();
    const rt::DateTime loaded(signal.CurrentUserLocalTime);
    s.SessionsTotal += 1;
    s.SecondsInGame += signal.PrevoiusSessionSecondsAmount;
    // Zero means that no load has been recorded yet. The first start only sets the times and
    // schedules no report.
    if (s.LastGameLoadedLocalUserTime == 0) {
        Log("It is a first start!");
        s.FirstStartLocalUserTime = signal.CurrentUserLocalTime;
        s.LastGameLoadedLocalUserTime = signal.CurrentUserLocalTime;
        SetNextReportDay(loaded);
        return;
    }
    s.LastGameLoadedLocalUserTime = signal.CurrentUserLocalTime;
    // A load exactly at the report time is already due.
    if (signal.CurrentUserLocalTime < s.NextReportDayLocalTime) {
        Log("Already load game today!");
        return;
    }
    // A copy of the old report time, needed for the hours below because SetNextReportDay replaces
    // the stored one.
    const rt::DateTime report(s.NextReportDayLocalTime);
    Log("Okay. Try report! Because of report date is {0} loadedDate is: {1}", report, loaded);
    const double hours = (loaded - report).TotalHours();
    Log("Unreported total hours: {0}", hours);
    SetNextReportDay(loaded);
    const auto wholeHours = static_cast<std::int32_t>(hours);
    // Loading 5 hours after the report time reports 1 day, 30 hours gives 30 / 24 = 1, and 50
    // hours gives 2.
    if (ReportForDaysAction) ReportForDaysAction->Schedule(wholeHours < 24 ? 1 : wholeHours / 24);
}

void ProgressionModule::OnBattleStarted(const BattleStartedSharedLogicSignal& signal) {
    ProgressionModuleState& s = Checked();
    // After the report time a battle adds to the total only, until a load moves that time forward.
    if (signal.CurrentUserLocalTime <= s.NextReportDayLocalTime) s.BattleStartTodayAmount += 1;
    s.BattleStartAmount += 1;
}

void ProgressionModule::OnEndBattle(const EndBattleSharedLogicSignal& signal) {
    ProgressionModuleState& s = Checked();
    const std::shared_ptr<shared::BattleEndData>& ended = signal.BattleEndData;
    if (!ended) throw rt::NullReferenceException();
    if (!s.BattleEndData) throw rt::NullReferenceException();
    bool counted = false;
    for (const auto& entry : *s.BattleEndData) {
        // Battles with the same result, map and mode share one entry, which grows by 1 whatever
        // Amount the signal carries.
        if (entry && entry->MatchResult == ended->MatchResult && entry->MapIndex == ended->MapIndex &&
            entry->ModeIndex == ended->ModeIndex) {
            entry->Amount += 1;
            counted = true;
            break;
        }
    }
    // The first battle of a combination is kept as the signal's own object, with the Amount it
    // came with.
    if (!counted) s.BattleEndData->push_back(ended);
    // A battle the player left is still listed above but does not count as finished.
    if (ended->MatchResult != static_cast<std::int32_t>(MatchResult::Leave)) s.TotalBattlesFinished += 1;
}

template const rt::Type& calls::ModuleClass<ProgressionModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::ProgressionModule)
