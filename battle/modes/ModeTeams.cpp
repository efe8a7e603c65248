/*
 * Works out which team is the local player's and which is the opponent by scanning the match's
 * client list, falling back to defaults where the data is missing.
 */
#include "battle/modes/ModeTeams.h"

namespace fox::battle::modes {

ModeTeams ModeTeams::FromMatch(const matchnet::match::MatchData* match,
                               const matchnet::matchmaker::ClientMatchData* local) {
    ModeTeams teams;
    if (!match || !match->ClientsData) return teams;
    if (local)
        for (const auto& client : *match->ClientsData)
            if (client && client->ClientId && *client->ClientId == local->LocalPlayer)
                teams.AlliedTeamId = client->TeamIndex;
    // Stands when the list names no other team: allied 0 gives 1, allied 3 gives 0.
    teams.HostileTeamId = teams.AlliedTeamId == 0 ? 1 : 0;
    for (const auto& client : *match->ClientsData)
        if (client && client->TeamIndex != teams.AlliedTeamId) {
            teams.HostileTeamId = client->TeamIndex;
            break;
        }
    return teams;
}

}  // namespace fox::battle::modes

FOX_TYPE(fox::battle::modes::ModeTeams)
