#pragma once

#include "peers/link/PeerKeyFile.h"

namespace fox::peers::link {

// The key the matchmaker signs its bots' units with, for a standalone peer (PeerKeyFile): the environment
// variable FOXGLOVE_MATCHMAKER_KEY, else the content's asset "Config/MatchmakerKey.json". The matchmaker
// reads the private half, the room server the public one.
struct MatchmakerKeyFile : NamedPeerKeyFile<MatchmakerKeyFile> {
    static constexpr const char* Variable = "FOXGLOVE_MATCHMAKER_KEY";
    static constexpr const char* Asset = "Config/MatchmakerKey.json";
    static constexpr const char* Name = "matchmaker key";
};

}  // namespace fox::peers::link
