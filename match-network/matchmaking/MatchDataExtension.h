#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "match-network/protocol/data/ClientData.h"
#include "runtime/Random.h"

namespace fox::matchnet {

using ClientList = std::vector<std::shared_ptr<matchnet::match::ClientData>>;

// The user levels of a match's participants.
struct MatchDataExtension {
    // The weakest user's level; std::invalid_argument for a list without users.
    static std::int32_t ComputeMinUserLevel(const ClientList& clients);
    // The users' mean level, the fraction discarded; 0 without users.
    static std::int32_t ComputeAverageUserLevel(const ClientList& clients);
    // A uniform draw in [minLevel - delta, minLevel], clamped to [1, levelCount].
    static std::int32_t DrawBotLevel(std::int32_t minLevel, std::int32_t delta, std::int32_t levelCount,
                                     rt::Random& random);
};

// The first-battles factor of bots.
struct ClientDataExtension {
    // Each team's bots get the mean factor of the team's users, 1 when it has none.
    static void BalanceFirstExperienceFactor(const ClientList& clients);
};

}  // namespace fox::matchnet
