#pragma once

#include "peers/link/PeerKeyFile.h"

namespace fox::peers::link {

// The match report key of a standalone peer (PeerKeyFile): the environment variable
// FOXGLOVE_MATCH_REPORT_KEY, else the content's asset "Config/MatchReportKey.json". The room server reads
// the private half, the back-end the public one.
struct MatchReportKeyFile : NamedPeerKeyFile<MatchReportKeyFile> {
    static constexpr const char* Variable = "FOXGLOVE_MATCH_REPORT_KEY";
    static constexpr const char* Asset = "Config/MatchReportKey.json";
    static constexpr const char* Name = "match report key";
};

}  // namespace fox::peers::link
