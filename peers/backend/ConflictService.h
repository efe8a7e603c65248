#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/conflict/validation/ValidatorMessageCollection.h"
#include "backend/records/conflict/GlobalConflictState.h"
#include "peers/backend/ConflictStore.h"
#include "peers/backend/PeerRequest.h"

namespace fox::peers {

class ProfileService;

// The global conflict's API on the back-end peer, the request "GlobalConflictApiCall"
// (backend/conflict/GlobalConflictCall.h has the layout). The current conflict is the definition
// file's, checked once at the start (one that fails its checks is not served and its messages are
// logged), or one a developer started. Every call needs the player's current session and acts for
// that player only: a user or player id among its arguments that is not the caller's, an unknown call,
// arguments that cannot be read, a conflict that is not the current one, and the developer's calls out
// of developer mode are answered WRONG_REQUEST_DATA. Battle results come from the match host's reports,
// never from a phone: that call is refused too. Not thread-safe: the peer runs one handler at a time.
class ConflictService {
public:
    struct Options {
        // The definition served as the current conflict; every JSON file of its folder is a
        // prototype a developer may start.
        std::filesystem::path definitionFile;
        bool developerMode = false;
        std::function<std::int64_t()> nowTicks;  // UTC ticks
    };

    ConflictService(ProfileService& profiles, Options options);

    void Call(const PeerRequest& request, PeerReply& reply);

    // The current conflict; null when none is served.
    std::shared_ptr<backend::conflict::GlobalConflictState> Current();
    // What the checks said of the definition file at the start.
    const backend::conflict::ValidatorMessageCollection& DefinitionMessages() const { return messages_; }

    // A conflict definition in the records' JSON form; std::runtime_error when it cannot be read.
    static std::shared_ptr<backend::conflict::GlobalConflictState> ReadDefinition(
        const std::filesystem::path& file);

private:
    struct Caller;
    rt::Bytes Serve(const Caller& caller, std::int32_t type, const rt::Bytes& data);
    std::shared_ptr<backend::conflict::GlobalConflictState> Conflict(const rt::Nullable<std::string>& id);
    rt::DateTime Now();
    // Checks a definition; logs and returns false when it fails.
    bool Check(const backend::conflict::GlobalConflictState& state, const std::string& source,
               backend::conflict::ValidatorMessageCollection& messages);

    ProfileService& profiles_;
    Options options_;
    ConflictStore store_;
    std::shared_ptr<backend::conflict::GlobalConflictState> definition_;  // null when it failed
    backend::conflict::ValidatorMessageCollection messages_;
};

}  // namespace fox::peers
