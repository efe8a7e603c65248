/*
 * Loads item, unit, consumable and network settings from JSON and derives an item's group path.
 * The unit and consumable readers run the ItemSettings reader first and then add their own
 * members, so a key added to the base reader reaches both. The network settings stand apart and
 * read a single key. The keys must match the strings here exactly, as they are what ties the data
 * to the members.
 */
#include "battle/consumables/ConsumableSettings.h"

#include <nlohmann/json.hpp>

#include "battle/consumables/ConsumableFactories.h"
#include "core/logging/ConsoleLog.h"
#include "match-network/items/ItemConfigJson.h"

namespace fox::battle::consumables {

using matchnet::json::Read;

std::shared_ptr<ActivationStrategy> StrategyActivator::Create(
    std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor,
    std::shared_ptr<core::SignalBus> signalBus) const {
    auto strategy =
        ConsumableFactories::Strategy(StrategyType(), std::move(descriptor), std::move(signalBus));
    if (!strategy)
        core::ConsoleLog::LogError("Unknown consumable strategy " + StrategyType() + " in " + name());
    return strategy;
}

// Joins all parts but the last with "/": {"a", "b", "c"} gives "a/b". A single part or an empty
// list gives an empty path without a warning; only a null array is logged.
std::string ItemSettings::GetGroupPath() const {
    if (_GroupArray.IsNull()) {
        core::ConsoleLog::LogWarning("<color=red>GroupArray in " + name() + " is invalid!</color>");
        return {};
    }
    std::string path;
    const auto& parts = *_GroupArray;
    // Written as i + 1 < size() because size() is unsigned: size() - 1 would wrap to a huge number
    // for an empty list.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (i > 0) path += "/";
        path += parts[i];
    }
    return path;
}

void ItemSettings::ReadJson(const nlohmann::json& data) {
    Read(data, "ItemName", ItemName);
    Read(data, "ItemPrefabName", ItemPrefabName);
    Read(data, "ItemIconName", ItemIconName);
    Read(data, "Group", Group);
    Read(data, "UnlockAmount", UnlockAmount);
    Read(data, "UnlockLevel", UnlockLevel);
    Read(data, "SlotCount", SlotCount);
    Read(data, "DataActivatorName", DataActivatorName);
    // A missing key or a value that is not an array leaves _GroupArray as it was. An array with an
    // element that is not a string makes get throw.
    if (data.contains("_GroupArray") && data.at("_GroupArray").is_array())
        _GroupArray = data.at("_GroupArray").get<std::vector<std::string>>();
}

void UnitSettings::ReadJson(const nlohmann::json& data) {
    ItemSettings::ReadJson(data);
    // The item's members are the base's; the record's own is read by its table.
    nlohmann::json own = nlohmann::json::object();
    // The test comes first because at() throws on a missing key. Without the key, own stays an
    // empty object.
    if (data.contains("ItemMaterialName")) own["ItemMaterialName"] = data.at("ItemMaterialName");
    core::ReadTuning(*this, own, core::TuningWhere(*this));
}

// Base members first, then the five that only consumables have.
void ConsumableSettings::ReadJson(const nlohmann::json& data) {
    ItemSettings::ReadJson(data);
    Read(data, "InMatchAmount", InMatchAmount);
    Read(data, "SortOrder", SortOrder);
    Read(data, "StrategyActivator", StrategyActivator);
    Read(data, "VfxName", VfxName);
    Read(data, "Cooldown", Cooldown);
}

void ConsumableNetworkSettings::ReadJson(const nlohmann::json& data) {
    Read(data, "ConsumableConfirmTimeout", ConsumableConfirmTimeout);
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::StrategyActivator)
FOX_TYPE(fox::battle::consumables::GrenadeStrategyActivator)
FOX_TYPE(fox::battle::consumables::HealStrategyActivator)
FOX_TYPE(fox::battle::consumables::StimStrategyActivator)
FOX_TYPE(fox::battle::consumables::ItemSettings)
FOX_TYPE(fox::battle::consumables::ConsumableSettings)
FOX_TYPE(fox::battle::consumables::ConsumableNetworkSettings)

FOX_TYPE(fox::battle::consumables::UnitSettings)
