/*
 * Turns the stored score into a level of the league table and applies the score changes that match
 * signals bring. Injection builds the table first, because both the level lookup and the signal
 * handler read it. The current level is the cached result of the last lookup, refreshed on
 * injection, on loading a state and at the start of a score update; each refresh also schedules
 * LeagueUpdated.
 */
#include "shared-logic/modules/league/LeagueModule.h"

#include <vector>

#include "runtime/Nullable.h"
#include "shared-logic/modules/league/LeaguesData.h"
#include "shared-logic/records/MatchResult.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/UpdateLeagueScoresSharedLogicSignal.h"

namespace fox::shared {

LeagueModule::~LeagueModule() = default;

std::int32_t LeagueModule::Scores() {
    if (!State) MakeDefaultState();
    return State->Scores;
}

void LeagueModule::OnInjected() {
    // UpdateCurrentLeague uses this action without a check, so it has to exist before the call
    // below.
    LeagueUpdated.emplace(ScheduledActionCaller());
    const std::vector<std::shared_ptr<LeagueDef>> noLeagues;
    const std::vector<std::shared_ptr<LeagueScoresChangeDef>> noChanges;
    leagues_ = LeaguesData::CreateLeaguesData(_LeagueDefs ? *_LeagueDefs : noLeagues,
                                              _LeagueScoresChangeDefs ? *_LeagueScoresChangeDefs : noChanges);
    UpdateCurrentLeague();

    if (!_SignalBus) return;
    _links.Reset();
    _links += _SignalBus->Subscribe<&LeagueModule::OnUpdateLeagueScores>(this);
}

void LeagueModule::SerializedState(const rt::Bytes& value) {
    SharedLogicModule<LeagueModuleState>::SerializedState(value);
    UpdateCurrentLeague();
}

// Relies on levels being listed by rising score. With levels at 0 and 100 in one league and 200 in
// the next, a score of 150 passes 0 and 100, stops at 200 and returns the level at 100; a score of
// 250 runs off the end and returns the last level.
std::shared_ptr<SubLeague> LeagueModule::LeagueAt(std::int32_t scores) const {
    std::shared_ptr<SubLeague> candidate;
    for (const std::shared_ptr<League>& league : leagues_) {
        for (const std::shared_ptr<SubLeague>& sub : league->SubLeagues) {
            if (scores >= sub->Scores) {
                candidate = sub;
                continue;
            }
            if (!candidate) break;  // below this league's first level: try the next league
            return candidate;
        }
    }
    return candidate;
}

void LeagueModule::UpdateCurrentLeague() {
    currentLeague_ = LeagueAt(Scores());
    LeagueUpdated->Schedule();
}

void LeagueModule::OnUpdateLeagueScores(const UpdateLeagueScoresSharedLogicSignal& signal) {
    // Picks the level from the score before the match, and through Scores() makes a missing state,
    // which the State access at the end needs.
    UpdateCurrentLeague();
    std::int32_t change = 0;
    if (currentLeague_) {
        if (const std::shared_ptr<LeagueScoreChange>* found =
                currentLeague_->ScoreChangeByPlace.TryGetValue(signal.Place);
            found && *found) {
            switch (signal.MatchResult) {
                case MatchResult::Win: change = (*found)->Win; break;
                case MatchResult::Lose: change = (*found)->Lose; break;
                case MatchResult::Draw: change = (*found)->Draw; break;
                case MatchResult::Leave: break;
            }
        }
    }
    // The current league stays as it was before the match until the next update.
    State->Scores += change;
}

template const rt::Type& calls::ModuleClass<LeagueModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::LeagueModule)
