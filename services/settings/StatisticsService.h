#pragma once

#include <memory>
#include <string>

#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::shared {
class StatisticsModule;
}

namespace fox::services::settings {

// The developer console's report of the player's lifetime statistics as the rules keep them: asked
// with "DevStatisticSignal", printed to the console with PrintDevConsoleSignal. Keeps nothing itself.
class StatisticsService final : public core::CoreContextService {
    FOX_CLASS(StatisticsService, "Common.Features.Statistic.StatisticsService", core::CoreContextService)
    FOX_DEPENDENCIES(StatisticsService, FOX_DEPENDENCY(_SharedLogic))

public:
    static constexpr const char* RequestSignalName = "DevStatisticSignal";

    void Load() override;
    void Unload() override;

    // The report's text, in the console's order: the counters, then achievements, maps, modes, results.
    std::string Report() const;
    void PrintStatistic();

private:
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<shared::StatisticsModule> _StatisticsModule;
    rt::ScopedSubscription link_;  // last: it ends before what the handler uses
};

}  // namespace fox::services::settings
