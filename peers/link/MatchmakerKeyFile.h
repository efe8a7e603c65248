#pragma once

#include <optional>
#include <string>

#include "peers/link/PeerKeyFile.h"

namespace fox::peers::link {

// The key the matchmaker signs its bots' units with, for a standalone peer (PeerKeyFile): the environment
// variable FOXGLOVE_MATCHMAKER_KEY, else the content's asset "Config/MatchmakerKey.json". The matchmaker
// reads the private half, the room server the public one.
struct MatchmakerKeyFile {
    static constexpr const char* Variable = "FOXGLOVE_MATCHMAKER_KEY";
    static constexpr const char* Asset = "Config/MatchmakerKey.json";
    static constexpr PeerKeyFile File{Variable, Asset, "matchmaker key"};

    static std::optional<PeerSigningKey> ReadSigningKey(const std::string& contentDir) {
        return File.ReadSigningKey(contentDir);
    }
    static std::optional<PeerVerifyKey> ReadVerifyKey(const std::string& contentDir) {
        return File.ReadVerifyKey(contentDir);
    }
};

}  // namespace fox::peers::link
