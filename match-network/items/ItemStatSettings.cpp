#include "match-network/items/ItemStatSettings.h"

#include <stdexcept>
#include <string>

#include "match-network/items/ItemConfigJson.h"

namespace fox::matchnet {

void ItemStatSettings::ReadJson(const nlohmann::json& data) {
    json::Read(data, "ProgressDuration", ProgressDuration);
    if (!data.contains("ItemStats")) return;
    std::vector<ItemStatContainer> stats;
    for (const nlohmann::json& entry : data.at("ItemStats")) {
        ItemStatContainer& container = stats.emplace_back();
        json::Read(entry, "GroupStart", container.GroupStart);
        if (!entry.contains("Stats")) continue;
        for (const nlohmann::json& stat : entry.at("Stats")) {
            const auto value = stat.get<std::int32_t>();
            // A value outside the enumeration would select no statistic downstream.
            if (value < static_cast<std::int32_t>(StatType::Damage) ||
                value > static_cast<std::int32_t>(StatType::GrenadeDamage))
                throw std::out_of_range("Unknown StatType " + std::to_string(value));
            container.Stats.push_back(static_cast<StatType>(value));
        }
    }
    ItemStats = std::move(stats);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ItemStatSettings)

FOX_TYPE(fox::matchnet::ItemStatContainer)
