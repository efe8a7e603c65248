#pragma once

#include <cstddef>
#include <memory>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/records/StatisticsModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

class AchievementAddedSignal;
class EndGamePlayerStatisticSharedLogicSignal;

// The player's lifetime statistics: matches, kills and deaths, counts per map, mode and result, the
// achievements earned, and the last matches.
class StatisticsModule : public SharedLogicModule<StatisticsModuleState>, public core::IDependent {
    FOX_CLASS(StatisticsModule, "CorvidLib.SharedLogic.Modules.StatisticsModule",
              SharedLogicModule<StatisticsModuleState>, core::IDependent)
    FOX_DEPENDENCIES(StatisticsModule, FOX_DEPENDENCY(_SignalBus))
public:
    static constexpr std::size_t MATCH_HISTORY_CAPACITY = 10;

    ~StatisticsModule() override;

    // The state record itself (not a copy).
    const std::shared_ptr<StatisticsModuleState>& Statistics() const { return State; }

    void OnInjected() override;
    void MakeDefaultState() override;

private:
    StatisticsModuleState& Checked() const;
    void OnEndGamePlayerStatistic(const EndGamePlayerStatisticSharedLogicSignal& signal);
    void OnAchievementAdded(const AchievementAddedSignal& signal);

    std::shared_ptr<core::SignalBus> _SignalBus;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::shared
