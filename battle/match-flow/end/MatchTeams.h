#pragma once

#include <cstdint>
#include <memory>

#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"

namespace fox::battle {

// The local player's team and the other one, from the match data: the allied team is the team of
// the client the matchmaker named local (team 0 without one), the hostile team the first other
// team a client plays in (else the other of teams 0 and 1).
struct MatchTeams {
    std::uint8_t Allied = 0;
    std::uint8_t Hostile = 1;

    static MatchTeams Of(const matchnet::match::MatchData* match,
                         const matchnet::matchmaker::ClientMatchData* local) {
        MatchTeams teams;
        if (!match || !match->ClientsData) return teams;
        if (local)
            for (const auto& client : *match->ClientsData)
                if (client && client->ClientId && *client->ClientId == local->LocalPlayer) {
                    teams.Allied = client->TeamIndex;
                    break;
                }
        teams.Hostile = teams.Allied == 0 ? 1 : 0;
        for (const auto& client : *match->ClientsData)
            if (client && client->TeamIndex != teams.Allied) {
                teams.Hostile = client->TeamIndex;
                break;
            }
        return teams;
    }
};

}  // namespace fox::battle
