#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peers/link/MatchReportParticipant.h"
#include "platform/codec/Record.h"
#include "runtime/DateTime.h"
#include "runtime/Object.h"

namespace fox::peers::link {

// What a match host tells the back-end of a match that ended, or that a player left: the match's id
// (its battle id), map and mode, when it ended (UTC), and every user participant it reports (never a
// bot). The back-end's evidence for the battle's grants; it travels between the peers only (the
// route "MatchReport"), never on a client's wire.
struct MatchReport {
    FOX_STRUCT(MatchReport, "Foxglove.Peers.MatchReport")

    static constexpr const char* Route = "MatchReport";

    std::string MatchId;
    std::uint8_t Map = 0;
    std::uint8_t Mode = 0;
    rt::DateTime EndTime;
    std::vector<MatchReportParticipant> Participants;

    FOX_RECORD(MatchReport, FOX_KEY(0, MatchId), FOX_KEY(1, Map), FOX_KEY(2, Mode), FOX_KEY(3, EndTime),
               FOX_KEY(4, Participants))
};

}  // namespace fox::peers::link
