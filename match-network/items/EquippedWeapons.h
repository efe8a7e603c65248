#pragma once

#include <memory>

#include "match-network/protocol/model/UnitEquipmentDataGroup.h"

namespace fox::matchnet {

// Fills a unit's equipped weapons once, puts the first primary weapon of the selected set in hand, and
// keeps the weapon in hand in step with the items' active flags.
class EquippedWeapons {
public:
    // Both steps of the construction; std::invalid_argument when the selected set has no primary weapon.
    explicit EquippedWeapons(std::shared_ptr<matchnet::protocol::UnitEquipmentDataGroup> data);

    // Every weapon entry of every set, equipped or not, in order; an item without a model gives null.
    void CreateConstructDatas();
    void SetDefaultActiveWeapon();
    // The first weapon of the selected set whose gun is active goes in hand; none leaves it unchanged.
    void UpdateActiveWeapon();

    const std::shared_ptr<matchnet::protocol::UnitEquipmentDataGroup>& Data() const { return _Data; }

private:
    std::shared_ptr<matchnet::protocol::UnitEquipmentDataGroup> _Data;
};

}  // namespace fox::matchnet
