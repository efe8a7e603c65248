#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/definitions/records/LeagueDef.h"
#include "shared-logic/modules/league/League.h"
#include "shared-logic/modules/league/SubLeague.h"

namespace fox::matchnet {

// The client's mirror of the rules' league standing, updated in place by the league service: the
// leagues with their levels, the level reached, the score, and the league definition the score
// stands at.
class LeaguesData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(LeaguesData, "Common.Core.Features.Leagues.LeaguesData", rt::Object, shared::protocol::IData)
public:
    LeaguesData() = default;
    LeaguesData(std::vector<std::shared_ptr<shared::League>> leagues,
                std::shared_ptr<shared::SubLeague> currentLeague, std::int32_t scores,
                std::shared_ptr<shared::LeagueDef> leagueDef)
        : Leagues(std::move(leagues)),
          CurrentLeague(std::move(currentLeague)),
          Scores(scores),
          LeagueDef(std::move(leagueDef)) {}

    std::vector<std::shared_ptr<shared::League>> Leagues;
    std::shared_ptr<shared::SubLeague> CurrentLeague;
    std::int32_t Scores = 0;
    std::shared_ptr<shared::LeagueDef> LeagueDef;
};

}  // namespace fox::matchnet
