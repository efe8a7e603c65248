/*
 * Derives an item's group path and reads the settings members that need more than a plain table
 * entry.
 */
#include "battle/common/consumables/ConsumableSettings.h"

#include "core/logging/ConsoleLog.h"
#include "runtime/Json.h"

namespace fox::battle::consumables {

std::string ItemSettings::GetGroupPath() const {
    if (_GroupArray.IsNull()) {
        core::ConsoleLog::LogWarning("<color=red>GroupArray in " + name() + " is invalid!</color>");
        return {};
    }
    std::string path;
    const auto& parts = *_GroupArray;
    // Writing i + 1 < size avoids the unsigned wrap of size - 1 on an empty list. A, B, C gives
    // "A/B"; a single group gives an empty path.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (i > 0) path += "/";
        path += parts[i];
    }
    return path;
}

void ItemSettings::ReadGroupArray(const nlohmann::json& data, const char* key,
                                  rt::Nullable<std::vector<std::string>>& field) {
    // A list with an element that is not a string makes the conversion throw.
    if (data.contains(key) && data.at(key).is_array()) field = data.at(key).get<std::vector<std::string>>();
}

void UnitSettings::ReadJson(const nlohmann::json& data) {
    ItemSettings::ReadJson(data);
    // The item's members are the base's; the record's own is read by its table.
    nlohmann::json own = nlohmann::json::object();
    // Only this key is passed on, so the tuning reader never meets the base's keys; when it is
    // absent, the reader gets an empty object.
    if (data.contains("ItemMaterialName")) own["ItemMaterialName"] = data.at("ItemMaterialName");
    core::ReadTuning(*this, own, core::TuningWhere(*this));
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
