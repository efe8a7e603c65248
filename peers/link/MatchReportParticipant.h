#pragma once

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"
#include "shared-logic/data/PointType.h"
#include "shared-logic/records/MatchResult.h"

namespace fox::peers::link {

// One player's part of a match as its match host saw it: who (the back-end's player id), for which
// team, what the player did and how the match ended for it, and what the host granted it.
struct MatchReportParticipant {
    FOX_STRUCT(MatchReportParticipant, "Foxglove.Peers.MatchReportParticipant")

    rt::Guid PlayerId;
    std::uint8_t Team = 0;
    std::int32_t Kills = 0;
    std::int32_t Deaths = 0;
    std::int32_t Assists = 0;
    shared::MatchResult Result = shared::MatchResult::Draw;
    // The achievements the host granted it, one entry per grant.
    std::vector<shared::protocol::PointType> Achievements;
    // What its accepted kits healed.
    float HealedHealth = 0.0f;
    float HealedArmor = 0.0f;

    FOX_RECORD(MatchReportParticipant, FOX_KEY(0, PlayerId), FOX_KEY(1, Team), FOX_KEY(2, Kills),
               FOX_KEY(3, Deaths), FOX_KEY(4, Assists), FOX_KEY(5, Result), FOX_KEY(6, Achievements),
               FOX_KEY(7, HealedHealth), FOX_KEY(8, HealedArmor))
};

}  // namespace fox::peers::link
