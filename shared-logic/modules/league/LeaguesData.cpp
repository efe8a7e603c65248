/*
 * Joins two flat lists of definition rows into a tree of leagues, levels and score changes by
 * place. Leagues keep the order of their first row and levels the order of their rows, so a search
 * that expects rising scores depends on the order of the definitions.
 */
#include "shared-logic/modules/league/LeaguesData.h"

#include <algorithm>

#include "runtime/Nullable.h"

namespace fox::shared {

std::vector<std::shared_ptr<League>> LeaguesData::CreateLeaguesData(
    const std::vector<std::shared_ptr<LeagueDef>>& leagueDefs,
    const std::vector<std::shared_ptr<LeagueScoresChangeDef>>& scoreChangeDefs) {
    std::vector<std::shared_ptr<League>> leagues;
    for (const std::shared_ptr<LeagueDef>& def : leagueDefs) {
        if (!def) throw rt::NullReferenceException();
        auto found = std::find_if(leagues.begin(), leagues.end(),
                                  [&def](const std::shared_ptr<League>& l) { return l->Id == def->League; });
        std::shared_ptr<League> league;
        if (found == leagues.end()) {
            league = std::make_shared<League>();
            league->Id = def->League;
            league->Name = def->Name;
            leagues.push_back(league);
        } else {
            league = *found;
        }

        auto sub = std::make_shared<SubLeague>();
        // The league owns the level through SubLeagues, so this link back is weak; a strong one
        // would form a cycle that is never freed.
        sub->League = league;
        sub->Id = def->Level;
        sub->Scores = def->Scores;
        for (const std::shared_ptr<LeagueScoresChangeDef>& change : scoreChangeDefs) {
            if (!change) throw rt::NullReferenceException();
            if (change->League != league->Id) continue;
            // Each level gets its own objects: 3 levels and change rows for 4 places give 12
            // LeagueScoreChange objects, 4 per level.
            sub->ScoreChangeByPlace[change->Place] = std::make_shared<LeagueScoreChange>(
                change->ScoresWin, change->ScoresLose, change->ScoresDraw);
        }
        league->SubLeagues.push_back(sub);
    }
    return leagues;
}

}  // namespace fox::shared
