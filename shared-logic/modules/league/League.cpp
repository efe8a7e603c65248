/*
 * Builds the one-line texts of a league, of one of its levels and of a score change; a level's
 * text embeds the text of its league, reached through the weak link back to it.
 */
#include "shared-logic/modules/league/League.h"

#include "shared-logic/modules/league/LeagueScoreChange.h"
#include "shared-logic/modules/league/SubLeague.h"

namespace fox::shared {

std::string League::ToString() const {
    // A null name prints as empty text, so the line then ends right after "name ".
    return "League: id " + std::to_string(Id) + " name " + Name.ValueOr(std::string());
}

std::string SubLeague::ToString() const {
    // A sub-league whose league is gone prints as the original printed a null: nothing.
    const std::shared_ptr<shared::League> league = League.lock();
    return "SubLeague of League " + (league ? league->ToString() : std::string()) + " Sub: id " +
           std::to_string(Id) + " scores " + std::to_string(Scores);
}

std::string LeagueScoreChange::ToString() const {
    return "LeagueScoreChange: Win " + std::to_string(Win) + " Lose " + std::to_string(Lose) + " Draw " +
           std::to_string(Draw);
}

}  // namespace fox::shared

FOX_TYPE(fox::shared::League)
