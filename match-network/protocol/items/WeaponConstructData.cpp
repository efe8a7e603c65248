/*
 * Turns a gun item and its upgrade items into the layer names and model paths a view needs to
 * build the weapon. The constructor does all the reading of definitions once; equality and hash
 * then work only on the paths it stored. Changing Weapon or Upgrades afterwards therefore leaves
 * the paths, and so equality, as they were.
 */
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

// The std::hash value differs between standard libraries, so the result suits tables in memory,
// not storage or exchange between peers. Unsigned, so that the sums built from it wrap instead of
// overflowing.
std::uint32_t HashOf(const std::string& text) {
    return static_cast<std::uint32_t>(std::hash<std::string>{}(text));
}

}  // namespace

// A sum ignores order: Primary, Secondary hashes like Secondary, Primary. No layers give 0.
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
    // Stays empty when the weapon, its wrapped definitions or its group definition is absent,
    // which leaves the default layer and EnableOnLoad true.
    std::vector<std::string> groups;
    if (Weapon)
        if (auto wrapped = Weapon->GetData<shared::protocol::WrappedDefinitionsData>();
            wrapped && wrapped->Definitions)
            if (auto group =
                    ItemClientExtensions::GetDefinition<shared::ItemGroupDef>(*wrapped->Definitions)) {
                groups = group->GroupArray();
                _ItemGroupDef = group;
            }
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
    for (const auto& upgrade : Upgrades) {
        if (!upgrade) continue;
        const std::string path = ModelPathOf(*upgrade);
        // "a;;b" gives "a" and "b": the parts end at 1, 2 and 4, and the empty one at 2 is
        // skipped. After the last part start is size + 1, which ends the loop; an empty path adds
        // nothing.
        for (std::size_t start = 0; start <= path.size();) {
            const std::size_t end = std::min(path.find(';', start), path.size());
            if (end > start) UpgradesPaths.push_back(path.substr(start, end - start));
            start = end + 1;
        }
    }
}

// Equal objects hash equally, but the sum ignores the order of the upgrade paths while Equals
// heeds it, so two orders of the same paths share a hash and are still unequal.
std::int32_t WeaponConstructData::GetHashCode() const {
    std::uint32_t sum = 0;
    for (const auto& path : UpgradesPaths) sum += HashOf(path);
    const std::uint32_t body = BodyPath.empty() ? 0u : HashOf(BodyPath) * 397u;
    return static_cast<std::int32_t>(body ^ sum);
}

}  // namespace fox::matchnet::protocol

FOX_TYPE(fox::matchnet::protocol::WeaponConstructData)
