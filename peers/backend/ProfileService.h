#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "peers/backend/PeerDefinitions.h"
#include "peers/backend/PeerRequest.h"
#include "peers/backend/ProfileStore.h"

namespace fox::peers {

// The back-end peer's players: login, definitions and command batches, answered the way the client
// expects. A batch is replayed with the shared rules over the stored profile; the profile is stored
// again only when the rules end with the state hash the client sent. Not thread-safe: the peer runs
// one handler at a time.
class ProfileService {
public:
    // What the peer replays batches with, and what it takes.
    struct Rules {
        std::filesystem::path definitionsDir;
        std::int32_t definitionsVersion = 1;
        std::uint32_t sharedLogicCrc = 0;
        bool developerMode = false;
    };

    ProfileService(const std::filesystem::path& dataDir, const Rules& rules);

    // Loads the player the request names or creates one (a fresh id when it names none), opens a new
    // session and answers with the player's id, session, short id and profile.
    void Init(const PeerRequest& request, PeerReply& reply);
    // The definitions pages with their version.
    void Defs(const PeerRequest& request, PeerReply& reply);
    // Replays the batch. Refusals carry the stored profile in ActualUserProfile: WRONG_SESSION (not the
    // player's current session, or no such player), UNSUPPORTED_COMMANDS (commands of other rules or
    // definitions versions than the peer's, or a developer command while the peer is not in developer
    // mode), LOST_COMMANDS (a gap after the stored serial), HASH_CHECK_FAILED (with an
    // S.HashMismatchInfo in DebugInfo).
    void ProcessBatch(const PeerRequest& request, PeerReply& reply);

    PeerDefinitions& Definitions() { return definitions_; }
    ProfileStore& Store() { return store_; }

private:
    Rules rules_;
    PeerDefinitions definitions_;
    ProfileStore store_;
};

}  // namespace fox::peers
