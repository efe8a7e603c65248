/*
 * Works out the score totals from the top down and holds the codec macros of the four points
 * records. A query on GamePoints finds the team's entry, the team sums its clients, and each
 * client answers from its first unit. Nothing is cached, so a total reflects the maps as they
 * stand at the call.
 */
#include <stdexcept>
#include <string>

#include "match-network/protocol/points/ClientPoints.h"
#include "match-network/protocol/points/GamePoints.h"
#include "match-network/protocol/points/TeamPoints.h"
#include "match-network/protocol/points/UnitPoints.h"
#include "platform/codec/RecordCodec.h"
#include "runtime/Nullable.h"

FOX_RECORD_CODEC(fox::matchnet::protocol::ClientPoints)
FOX_RECORD_CODEC(fox::matchnet::protocol::GamePoints)
FOX_RECORD_CODEC(fox::matchnet::protocol::TeamPoints)
FOX_RECORD_CODEC(fox::matchnet::protocol::UnitPoints)

namespace fox::matchnet::protocol {
namespace {

// Totals fail rather than wrap, as the original's checked sums did.
std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t sum;
    // The builtin returns true when the exact sum does not fit: 2147483647 + 1 throws here.
    if (__builtin_add_overflow(a, b, &sum))
        throw std::overflow_error("Arithmetic operation resulted in an overflow.");
    return sum;
}

using rt::Deref;

const UnitPoints& FirstUnit(const ClientPoints& client) {
    const auto& units = *client.UnitPoints;
    // An empty map has no first entry to dereference, so it must be caught before begin() is read.
    if (units.begin() == units.end()) throw std::out_of_range("Sequence contains no elements");
    return Deref(units.begin()->second);
}

const TeamPoints& TeamEntry(const GamePoints& game, std::int32_t team) {
    // A lookup with find leaves the map unchanged and lets an absent team be told from one with a
    // zero score.
    auto it = game.TeamPoints->find(team);
    if (it == game.TeamPoints->end())
        throw std::out_of_range("The given key '" + std::to_string(team) +
                                "' was not present in the dictionary.");
    return Deref(it->second);
}

}  // namespace

std::int32_t UnitPoints::GetPoints() const {
    std::int32_t sum = 0;
    // Each partial sum is checked, so the values 2147483647, 1, -1 throw at the second step
    // although their total would fit.
    for (const auto& entry : *Points) sum = CheckedAdd(sum, entry.second);
    return sum;
}

std::int32_t ClientPoints::GetPoints() const {
    return FirstUnit(*this).GetPoints();
}
std::int32_t ClientPoints::GetKills() const {
    return FirstUnit(*this).KillCount;
}

std::int32_t TeamPoints::GetPoints() const {
    std::int32_t sum = 0;
    for (const auto& entry : *ClientPoints) sum = CheckedAdd(sum, Deref(entry.second).GetPoints());
    // AdditionalPoints is added once, after the clients: clients with 30 and 20 points and 5
    // additional ones give 55.
    return CheckedAdd(sum, AdditionalPoints);
}

std::int32_t TeamPoints::GetKills() const {
    std::int32_t sum = 0;
    for (const auto& entry : *ClientPoints) sum = CheckedAdd(sum, Deref(entry.second).GetKills());
    return sum;
}

std::int32_t GamePoints::GetPoints(std::int32_t team) const {
    return TeamEntry(*this, team).GetPoints();
}
std::int32_t GamePoints::GetKills(std::int32_t team) const {
    return TeamEntry(*this, team).GetKills();
}

}  // namespace fox::matchnet::protocol
