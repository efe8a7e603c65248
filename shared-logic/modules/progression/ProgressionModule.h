#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/DateTime.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/records/ProgressionModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

class GameLoadedSharedLogicSignal;
class BattleStartedSharedLogicSignal;
class EndBattleSharedLogicSignal;

// Counts sessions, play time and battles, and decides once per local day (days turn at 04:00) when a
// daily report is due. Times are the device's local time in ticks, as the client sends them.
class ProgressionModule : public SharedLogicModule<ProgressionModuleState>, public core::IDependent {
    FOX_CLASS(ProgressionModule, "CorvidLib.SharedLogic.Modules.ProgressionModule",
              SharedLogicModule<ProgressionModuleState>, core::IDependent)
    FOX_DEPENDENCIES(ProgressionModule, FOX_DEPENDENCY(_SignalBus))
public:
    ~ProgressionModule() override;

    // Days not yet reported (at least 1), when a game load passes the report time.
    std::optional<ScheduledAction<std::int32_t>> ReportForDaysAction;

    std::int32_t SessionTotal() const { return Checked().SessionsTotal; }
    std::int64_t SecondsInGame() const { return Checked().SecondsInGame; }
    std::int32_t BattleNumber() const { return Checked().BattleStartAmount; }
    std::int32_t MatchNumberDay() const { return Checked().BattleStartTodayAmount; }
    std::int32_t BattleTotal() const { return Checked().TotalBattlesFinished; }
    // Whole days from the first game load to the last one.
    std::int32_t DaySinceInstall() const;
    void ClearTodayBattles() { Checked().BattleStartTodayAmount = 0; }

    void OnInjected() override;
    void MakeDefaultState() override;
    // A state that cannot be read is logged and the module keeps the one it has.
    void SerializedState(const rt::Bytes& value) override;
    using SharedLogicModule<ProgressionModuleState>::SerializedState;

private:
    ProgressionModuleState& Checked() const;
    void SetNextReportDay(rt::DateTime localTime);
    void OnGameLoaded(const GameLoadedSharedLogicSignal& signal);
    void OnBattleStarted(const BattleStartedSharedLogicSignal& signal);
    void OnEndBattle(const EndBattleSharedLogicSignal& signal);

    std::shared_ptr<core::SignalBus> _SignalBus;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::shared
