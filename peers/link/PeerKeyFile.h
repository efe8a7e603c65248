#pragma once

#include <optional>
#include <string>

#include "peers/link/PeerSigningKey.h"

namespace fox::peers::link {

// Where a standalone peer reads its half of a key pair of the peers (the embedding process makes the
// pair per run instead): the environment variable `Variable` (that peer's half alone), else the
// content's asset `Asset` ({"PrivateKey": "<64 hexadecimal digits>", "PublicKey": "<64 hexadecimal
// digits>"}, each peer reading its own field). Nothing when neither gives one; std::invalid_argument
// naming the source, never the key, when the one found is malformed.
struct PeerKeyFile {
    const char* Variable;
    const char* Asset;
    // What the key is, for the errors ("match report key").
    const char* Name;

    std::optional<PeerSigningKey> ReadSigningKey(const std::string& contentDir) const;
    std::optional<PeerVerifyKey> ReadVerifyKey(const std::string& contentDir) const;
};

// One key's file: `Self` names its Variable, Asset and Name.
template <class Self>
struct NamedPeerKeyFile {
    static std::optional<PeerSigningKey> ReadSigningKey(const std::string& contentDir) {
        return PeerKeyFile{Self::Variable, Self::Asset, Self::Name}.ReadSigningKey(contentDir);
    }
    static std::optional<PeerVerifyKey> ReadVerifyKey(const std::string& contentDir) {
        return PeerKeyFile{Self::Variable, Self::Asset, Self::Name}.ReadVerifyKey(contentDir);
    }
};

}  // namespace fox::peers::link
