#pragma once

#include "peers/backend/PeerRequest.h"

namespace fox::peers {

class PlayerProfileStore;
class ProfileStore;

// The route "PlayerProfile": the request's PlayerProfile call, of the caller's current session, `Get`
// (Data: MessagePack array of player ids) or `Put` (Data: an S.ProfileDTOArray of the caller's own
// profile); the reply's data is an S.ProfileDTOArray of what was found or stored. At most kMaxProfiles
// ids or profiles a call and kMaxBinStatBytes a binary statistic; anything else is WRONG_REQUEST_DATA.
class PlayerProfileService {
public:
    static constexpr std::size_t kMaxProfiles = 100;
    static constexpr std::size_t kMaxBinStatBytes = 64u * 1024u;

    PlayerProfileService(ProfileStore& players, PlayerProfileStore& profiles)
        : players_(players), profiles_(profiles) {}

    void Answer(const PeerRequest& request, PeerReply& reply);

private:
    ProfileStore& players_;
    PlayerProfileStore& profiles_;
};

}  // namespace fox::peers
