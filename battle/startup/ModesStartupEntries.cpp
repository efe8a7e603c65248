/*
 * Lists the start-up tasks of the match modes as names paired with factories. The modes' setup
 * task comes first, then the services, and a service that also serves as a data provider has a
 * mapping task right after its own entry. Position in the list carries meaning: a mapping works on
 * a service that is already registered, and some services read earlier ones.
 */
#include "battle/startup/ModesStartupEntries.h"

#include <memory>

#include "battle/modes/control-points/ControlPointsContextService.h"
#include "battle/modes/points/PointsContextService.h"
#include "battle/modes/rating/RatingGameContextService.h"
#include "battle/modes/rating/TeamResultsUIGameContextService.h"
#include "battle/modes/startup/ModesSetupTask.h"
#include "battle/modes/statistics/PlayerStatisticContextService.h"
#include "battle/startup/GameServiceEntry.h"
#include "core/di/GameContainer.h"
#include "core/tasks/generic/MapRegisteredServiceTo.h"

namespace fox::battle::modes::startup {
namespace {

using battle::startup::GameServiceEntry;

// Makes the entry that exposes the registered service S under the further type A in the game
// container. It creates no service, so a Map line has to stay below the entry of its S:
// PointsContextService is registered by one entry and offered as IDataProvider<TeamPointsData> by
// the next.
template <class S, class A>
std::pair<std::string, backend::startup::TaskFactory> Map(const char* name) {
    return {name, [] {
                // The lambda captures nothing and makes a new task at each call, so the factory
                // stays usable after Map has returned.
                return std::shared_ptr<core::Task>(
                    std::make_shared<core::MapRegisteredServiceTo<S, A, core::GameContainer>>());
            }};
}

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    // By the names of the battle's list, in its order: the statistics come before the rating, which reads
    // them, and the team results read the rating.
    return {
        {"TeamDeathmatchContextService",
         [] { return std::shared_ptr<core::Task>(std::make_shared<ModesSetupTask>()); }},
        GameServiceEntry<ControlPointsContextService>("ControlPointsContextService"),
        GameServiceEntry<PointsContextService>("PointsContextService"),
        Map<PointsContextService, core::IDataProvider<TeamPointsData>>(
            "also register PointsContextService as IDataProvider<TeamPointsData>"),
        GameServiceEntry<PlayerStatisticContextService>("PlayerStatisticContextService"),
        Map<PlayerStatisticContextService, core::IDataProvider<PlayerPerformanceMap>>(
            "also register PlayerStatisticContextService as "
            "IDataProvider<Dictionary<IdIntData, PlayerPerfomanceEntry>>"),
        GameServiceEntry<RatingGameContextService>("RatingGameContextService"),
        Map<RatingGameContextService, core::IDataProvider<UnitRatings>>(
            "also register RatingGameContextService as IDataProvider<List<UnitRatingData>>"),
        GameServiceEntry<TeamResultsUIGameContextService>("TeamResultsUIGameContextService"),
    };
}

}  // namespace fox::battle::modes::startup
