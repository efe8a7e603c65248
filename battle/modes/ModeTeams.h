#pragma once

#include <cstdint>
#include <memory>

#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "runtime/Object.h"

namespace fox::battle::modes {

// The local player's side and the other one, as the match's client list says.
class ModeTeams final : public rt::Object {
    FOX_CLASS(ModeTeams, "GamePlay.Modes.ModeTeams", rt::Object)
public:
    ModeTeams() = default;
    ModeTeams(std::uint8_t allied, std::uint8_t hostile) : AlliedTeamId(allied), HostileTeamId(hostile) {}

    std::uint8_t AlliedTeamId = 0;
    std::uint8_t HostileTeamId = 1;

    // The team of the client whose id is the local player's; the hostile team is the first other team
    // listed, or the other of 0 and 1.
    static ModeTeams FromMatch(const matchnet::match::MatchData* match,
                               const matchnet::matchmaker::ClientMatchData* local);
};

}  // namespace fox::battle::modes
