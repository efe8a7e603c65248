#include "match-network/protocol/items/WeaponConstructData.h"

#include <algorithm>
#include <functional>

#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"

namespace fox::matchnet::protocol {

namespace {

std::uint32_t HashOf(const std::string& text) {
    return static_cast<std::uint32_t>(std::hash<std::string>{}(text));
}

}  // namespace

std::int32_t ConstructionLayer::GetHashCode() const {
    std::uint32_t sum = 0;
    if (Layers)
        for (const auto& layer : *Layers) sum += HashOf(layer);
    return static_cast<std::int32_t>(sum);
}

std::string WeaponConstructData::ModelPathOf(const shared::protocol::Item& item) {
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    auto prefab = wrapped && wrapped->Definitions
                      ? ItemClientExtensions::GetDefinition<shared::ItemPrefabDef>(*wrapped->Definitions)
                      : nullptr;
    return prefab ? prefab->PrefabPath.ValueOr(std::string()) : std::string();
}

WeaponConstructData::WeaponConstructData(std::shared_ptr<shared::protocol::Item> weapon, ItemList upgrades)
    : Weapon(std::move(weapon)), Upgrades(std::move(upgrades)) {
    std::vector<std::string> groups;
    if (Weapon)
        if (auto wrapped = Weapon->GetData<shared::protocol::WrappedDefinitionsData>();
            wrapped && wrapped->Definitions)
            if (auto group = ItemClientExtensions::GetDefinition<shared::ItemGroupDef>(*wrapped->Definitions))
                groups = group->GroupArray();
    auto has = [&](const char* name) {
        return std::find(groups.begin(), groups.end(), name) != groups.end();
    };
    ConstructionLayer.Layers =
        std::vector<std::string>{ConstructionLayer::Primary, ConstructionLayer::Secondary};
    if (has(ConstructionLayer::Melee)) {
        ConstructionLayer.Layers = std::vector<std::string>{ConstructionLayer::Melee};
        EnableOnLoad = false;
    }
    if (has(ConstructionLayer::Additional)) {
        ConstructionLayer.Layers = std::vector<std::string>{ConstructionLayer::Additional};
        EnableOnLoad = false;
    }
    if (Weapon) BodyPath = ModelPathOf(*Weapon);
    for (const auto& upgrade : Upgrades)
        if (upgrade)
            if (std::string path = ModelPathOf(*upgrade); !path.empty())
                UpgradesPaths.push_back(std::move(path));
}

std::int32_t WeaponConstructData::GetHashCode() const {
    std::uint32_t hash = HashOf(BodyPath);
    for (const auto& path : UpgradesPaths) hash = hash * 31u + HashOf(path);
    return static_cast<std::int32_t>(hash);
}

}  // namespace fox::matchnet::protocol

FOX_TYPE(fox::matchnet::protocol::WeaponConstructData)
