#pragma once

#include <memory>

#include "peers/link/PeerLinkClient.h"
#include "peers/room/RoomSessionCheck.h"

namespace fox::peers::room {

// A room user's session checked by the back-end peer over the peers' route ("RoomSession"): valid
// only when the back-end answers that it gave the player that session. No answer refuses the user.
class BackendSessionCheck final : public IRoomSessionCheck {
public:
    explicit BackendSessionCheck(std::shared_ptr<link::PeerLinkClient> link) : link_(std::move(link)) {}
    std::unique_ptr<Call> Check(const std::string& user_id, std::int64_t session) override;

private:
    std::shared_ptr<link::PeerLinkClient> link_;
};

}  // namespace fox::peers::room
