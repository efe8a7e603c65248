#pragma once

#include <memory>
#include <vector>

#include "shared-logic/definitions/records/LeagueDef.h"
#include "shared-logic/definitions/records/LeagueScoresChangeDef.h"
#include "shared-logic/modules/league/League.h"

namespace fox::shared {

// The leagues that the league module builds from its definitions.
struct LeaguesData {
    // Walks the league rows in order: the league of a row's League id is found or appended (with the
    // row's name); a sub-league of the row's Level and Scores is appended to it, with the score changes
    // by place of every score-change row of that league (rows are matched by league only, so all levels
    // of a league share one table; a later row for a place replaces an earlier one).
    static std::vector<std::shared_ptr<League>> CreateLeaguesData(
        const std::vector<std::shared_ptr<LeagueDef>>& leagueDefs,
        const std::vector<std::shared_ptr<LeagueScoresChangeDef>>& scoreChangeDefs);
};

}  // namespace fox::shared
