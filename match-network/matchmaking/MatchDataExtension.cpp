/*
 * Derives level figures and the first-battles factor from a match's client list. Null entries are
 * skipped throughout, and only clients driven by a user feed the results; bots merely receive the
 * balanced factor.
 */
#include "match-network/matchmaking/MatchDataExtension.h"

#include <limits>
#include <map>
#include <stdexcept>

#include "match-network/protocol/loadout/BotLoadout.h"

namespace fox::matchnet {

namespace {

bool IsUser(const std::shared_ptr<matchnet::match::ClientData>& c) {
    return c && c->DriverType == shared::protocol::DriverType::User;
}

// A user without experience data counts as level 0 and so pulls the minimum down to 0.
std::int32_t LevelOf(const matchnet::match::ClientData& c) {
    return c.Experience ? c.Experience->Level : 0;
}

}  // namespace

std::int32_t MatchDataExtension::ComputeMinUserLevel(const ClientList& clients) {
    bool any = false;
    std::int32_t min = std::numeric_limits<std::int32_t>::max();
    for (const auto& c : clients)
        if (IsUser(c)) {
            any = true;
            min = std::min(min, LevelOf(*c));
        }
    if (!any) throw std::invalid_argument("Sequence contains no elements");
    return min;
}

std::int32_t MatchDataExtension::ComputeAverageUserLevel(const ClientList& clients) {
    // Summed in 64 bits so that adding levels cannot overflow. Levels 3, 4 and 4 give 11 / 3,
    // which is 3.
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (const auto& c : clients)
        if (IsUser(c)) {
            sum += LevelOf(*c);
            ++count;
        }
    return count == 0 ? 0 : static_cast<std::int32_t>(sum / count);
}

std::int32_t MatchDataExtension::DrawBotLevel(std::int32_t minLevel, std::int32_t delta,
                                              std::int32_t levelCount, rt::Random& random) {
    return loadout::BotLoadout::DrawLevel(minLevel, delta, levelCount, random);
}

void ClientDataExtension::BalanceFirstExperienceFactor(const ClientList& clients) {
    struct Team {
        double sum = 0;
        int users = 0;
    };
    // The users are summed in a first pass, so a bot listed ahead of its teammates still gets the
    // full mean. Users at 0.5 and 1.0 give their bots 0.75.
    std::map<std::uint8_t, Team> teams;
    for (const auto& c : clients)
        if (IsUser(c)) {
            teams[c->TeamIndex].sum += c->FirstExperienceFactor;
            ++teams[c->TeamIndex].users;
        }
    for (const auto& c : clients) {
        if (!c || c->DriverType != shared::protocol::DriverType::Bot) continue;
        auto it = teams.find(c->TeamIndex);
        c->FirstExperienceFactor =
            it == teams.end() ? 1.0f : static_cast<float>(it->second.sum / it->second.users);
    }
}

}  // namespace fox::matchnet
