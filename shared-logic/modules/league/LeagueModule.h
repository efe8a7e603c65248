#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/LeagueDef.h"
#include "shared-logic/definitions/records/LeagueScoresChangeDef.h"
#include "shared-logic/modules/league/League.h"
#include "shared-logic/modules/league/SubLeague.h"
#include "shared-logic/records/LeagueModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

class UpdateLeagueScoresSharedLogicSignal;

// Keeps the league score, and the league and level it reaches in the league table; a match changes
// the score by the player's place and result, as the current level's table says.
class LeagueModule : public SharedLogicModule<LeagueModuleState>, public core::IDependent {
    FOX_CLASS(LeagueModule, "CorvidLib.SharedLogic.Modules.LeagueModule",
              SharedLogicModule<LeagueModuleState>, core::IDependent)
    FOX_DEPENDENCIES(LeagueModule, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_LeagueDefs),
                     FOX_DEPENDENCY(_LeagueScoresChangeDefs))
public:
    ~LeagueModule() override;

    // After every update of the current league.
    std::optional<ScheduledAction<>> LeagueUpdated;

    // The score (the default state is made first when there is none).
    std::int32_t Scores();
    const std::vector<std::shared_ptr<League>>& Leagues() const { return leagues_; }
    // The level the score reached when last updated, or null below the first level of every league.
    const std::shared_ptr<SubLeague>& CurrentLeague() const { return currentLeague_; }
    // The level a score reaches, or null below the first level of every league.
    std::shared_ptr<SubLeague> LeagueAt(std::int32_t scores) const;

    void OnInjected() override;
    // A stored score also sets the current league, so a loaded profile shows its own.
    void SerializedState(const rt::Bytes& value) override;
    using SharedLogicModule<LeagueModuleState>::SerializedState;

private:
    void UpdateCurrentLeague();
    void OnUpdateLeagueScores(const UpdateLeagueScoresSharedLogicSignal& signal);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<DefsList<LeagueDef>> _LeagueDefs;
    std::shared_ptr<DefsList<LeagueScoresChangeDef>> _LeagueScoresChangeDefs;
    std::vector<std::shared_ptr<League>> leagues_;
    std::shared_ptr<SubLeague> currentLeague_;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::shared
