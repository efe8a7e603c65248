#pragma once

#include <optional>
#include <string>

#include "peers/link/PeerSigningKey.h"

namespace fox::peers::link {

// The match report key of a standalone peer, read as the signing key is: the environment variable
// FOXGLOVE_MATCH_REPORT_KEY, else the content's asset "Config/MatchReportKey.json"
// ({"PrivateKey": "<64 hexadecimal digits>", "PublicKey": "<64 hexadecimal digits>"}). Each peer reads
// its own half: the room server the private one, the back-end the public one (the variable holds that
// half alone). Nothing when neither gives one; std::invalid_argument naming the source, never the key,
// when the one found is malformed.
struct MatchReportKeyFile {
    static constexpr const char* Variable = "FOXGLOVE_MATCH_REPORT_KEY";
    static constexpr const char* Asset = "Config/MatchReportKey.json";

    static std::optional<PeerSigningKey> ReadSigningKey(const std::string& contentDir);
    static std::optional<PeerVerifyKey> ReadVerifyKey(const std::string& contentDir);
};

}  // namespace fox::peers::link
