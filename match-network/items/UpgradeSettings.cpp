#include "match-network/items/UpgradeSettings.h"

#include "match-network/items/ItemConfigJson.h"

namespace fox::matchnet {

void UpgradeSettings::ReadJson(const nlohmann::json& data) {
    json::Read(data, "CompatibleGroups", CompatibleGroups);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::UpgradeSettings)
