#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "match-network/protocol/items/ConstructionLayer.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "runtime/Object.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"

namespace fox::matchnet::protocol {

// What a weapon model is built from: the gun item and its upgrade items, with the model paths read from
// their definitions and the aim pose the model view fills in.
class WeaponConstructData final : public rt::Object {
    FOX_CLASS(WeaponConstructData, "MainMenu.Constructors.WeaponConstructData", rt::Object)
public:
    // The layer from the weapon's group: ["Melee"] with "Melee", ["Additional"] with "Additional" (tested
    // last, so it wins), else ["Primary", "Secondary"]; melee and additional weapons start disabled.
    WeaponConstructData(std::shared_ptr<shared::protocol::Item> weapon, ItemList upgrades);

    std::shared_ptr<shared::protocol::Item> Weapon;
    ItemList Upgrades;
    matchnet::protocol::ConstructionLayer ConstructionLayer;
    std::array<float, 3> AimPosition{};
    std::array<float, 4> AimRotation{0, 0, 0, 1};
    std::array<float, 3> AimInertiaPivotPosition{};
    // The model paths of the weapon and of each upgrade that has one; an upgrade's path may join
    // several parts with ";".
    std::string BodyPath;
    std::vector<std::string> UpgradesPaths;
    // The constructed model's view container; set by the view code.
    std::shared_ptr<rt::Object> ViewContainer;
    bool EnableOnLoad = true;
    std::shared_ptr<const shared::ItemGroupDef> _ItemGroupDef;

    // The same model: equal body paths and upgrade path sequences.
    bool Equals(const WeaponConstructData& other) const {
        return BodyPath == other.BodyPath && UpgradesPaths == other.UpgradesPaths;
    }
    std::int32_t GetHashCode() const;

    // The model path of an item (its prefab definition's), empty for none.
    static std::string ModelPathOf(const shared::protocol::Item& item);
};

}  // namespace fox::matchnet::protocol
