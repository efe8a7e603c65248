#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/protocol/loadout/ContentLoadout.h"
#include "match-network/protocol/loadout/UnitLoadout.h"
#include "peers/link/PeerLinkClient.h"
#include "peers/link/PeerSigningKey.h"
#include "runtime/Guid.h"

namespace fox::peers::matchhost {

// Where the match host takes the unit each client of a match plays (its health table and its inventory
// with the counts of its consumables): never from the match data its creator wrote, but from sources it
// trusts.
class IUnitFacts {
public:
    virtual ~IUnitFacts() = default;
    // At the room's creation, with the match's clock: starts finding out every client's unit.
    virtual void Start(const matchnet::match::MatchData& match, std::int32_t now) = 0;
    // Polled with the match's clock until true: every client's unit is known.
    virtual bool Ready(std::int32_t now) = 0;
    // The unit a client plays; null for one the host knows nothing of (it then takes no damage and
    // has no items).
    virtual std::shared_ptr<const matchnet::match::UnitServerData> UnitOf(std::int32_t client) const = 0;
};

// What the trusted facts come from.
struct UnitSources {
    // The content's definitions, item configs and activators, and the definitions' default inventory.
    std::shared_ptr<const matchnet::loadout::ContentLoadout> Content;
    // The back-end peer: each user's items and counts, asked once (route "PlayerLoadouts").
    std::shared_ptr<link::PeerLinkClient> Backend;
    // The public half of the key the matchmaker signs its bots' units with.
    std::optional<link::PeerVerifyKey> Matchmaker;
};

// The facts of a match from trusted sources: a user's unit is built from its inventory as the back-end
// holds it (asked at the start, answered within the link's deadline), a bot's is the one the matchmaker
// signed for that match, client and team. A client whose facts cannot be had (no back-end, no answer in
// time, a player the back-end does not know, an unsigned or forged bot) plays with the definitions'
// default inventory, which is logged ("Match host: client <i> plays with the definitions' defaults:
// <why>").
class TrustedUnitFacts final : public IUnitFacts {
public:
    explicit TrustedUnitFacts(UnitSources sources);

    void Start(const matchnet::match::MatchData& match, std::int32_t now) override;
    bool Ready(std::int32_t now) override;
    std::shared_ptr<const matchnet::match::UnitServerData> UnitOf(std::int32_t client) const override;

private:
    // The unit of an inventory as a player's (its items activated for its sets), or null (logged) when it
    // cannot be built.
    std::shared_ptr<const matchnet::match::UnitServerData> PlayerUnit(
        const std::shared_ptr<shared::protocol::Inventory>& inventory, std::int32_t client) const;
    void Defaults(std::int32_t client, const std::string& why);
    std::shared_ptr<const matchnet::match::UnitServerData> BotUnit(const matchnet::match::MatchData& match,
                                                                   std::int32_t client,
                                                                   std::string& why) const;
    void TakeAnswer(const http::HttpClientResult* result);

    UnitSources sources_;
    std::optional<matchnet::loadout::UnitLoadout> loadout_;
    std::map<std::int32_t, std::shared_ptr<const matchnet::match::UnitServerData>> units_;
    // The users waiting for the back-end's answer: client index by player id.
    std::map<rt::Guid, std::int32_t> waiting_;
    std::shared_ptr<link::PeerLinkClient::Call> call_;
    std::int32_t sent_ = 0;
    bool ready_ = false;
};

}  // namespace fox::peers::matchhost
