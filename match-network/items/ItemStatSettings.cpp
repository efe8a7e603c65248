/*
 * Reads the arsenal's statistic lists from JSON integers and registers the two settings types.
 * ReadStats is the custom reader that the ItemStatContainer settings table names for its Stats
 * field.
 */
#include "match-network/items/ItemStatSettings.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/Json.h"

namespace fox::matchnet {

void ItemStatContainer::ReadStats(const nlohmann::json& data, const char* key, std::vector<StatType>& field) {
    if (!data.contains(key)) return;
    // Collected apart and moved in at the end, so a bad value leaves the field's old list intact.
    std::vector<StatType> stats;
    for (const nlohmann::json& stat : data.at(key)) {
        const auto value = stat.get<std::int32_t>();
        // Relies on StatType running without gaps from Damage to GrenadeDamage: 9 is accepted, 10
        // and -1 throw. A member added after GrenadeDamage needs this bound moved.
        if (value < static_cast<std::int32_t>(StatType::Damage) ||
            value > static_cast<std::int32_t>(StatType::GrenadeDamage))
            throw std::out_of_range("Unknown StatType " + std::to_string(value));
        stats.push_back(static_cast<StatType>(value));
    }
    field = std::move(stats);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ItemStatSettings)

FOX_TYPE(fox::matchnet::ItemStatContainer)
