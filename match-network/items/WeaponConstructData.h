#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/items/DefinitionExtensions.h"
#include "shared-logic/data/Item.h"

namespace fox::matchnet {

// What a weapon model is built from: the weapon item and the upgrades installed on it.
struct WeaponConstructData {
    std::shared_ptr<shared::protocol::Item> Item;
    matchnet::protocol::ItemList Upgrades;

    WeaponConstructData() = default;
    WeaponConstructData(std::shared_ptr<shared::protocol::Item> item, matchnet::protocol::ItemList upgrades)
        : Item(std::move(item)), Upgrades(std::move(upgrades)) {}
};

}  // namespace fox::matchnet
