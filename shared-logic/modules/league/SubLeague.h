#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "shared-logic/modules/league/LeagueScoreChange.h"

namespace fox::shared {

class League;

// One level of a league: the score it needs and the score changes by place in the match.
class SubLeague : public rt::Object {
    FOX_CLASS(SubLeague, "CommonProtocol.Sources.Data.Leagues.SubLeague", rt::Object)
public:
    // The owning league; held weakly, the league holds its sub-leagues.
    std::weak_ptr<shared::League> League;
    std::int32_t Id = 0;
    std::int32_t Scores = 0;
    rt::Dictionary<std::int32_t, std::shared_ptr<LeagueScoreChange>> ScoreChangeByPlace;

    // "SubLeague of League {0} Sub: id {1} scores {2}", with the league's own text.
    std::string ToString() const override;
};

}  // namespace fox::shared
