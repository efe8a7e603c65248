/*
 * Holds a unit's equipment sets as one data record, a public list of shared groups that checks
 * nothing itself, so order and null entries rest with whoever fills it.
 */
#pragma once

#include <memory>
#include <vector>

#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet::protocol {

// The unit's equipment sets in inventory order.
class EquipmentsInventoryData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(EquipmentsInventoryData, "EquipmentsInventoryData", rt::Object, shared::protocol::IData)
public:
    std::vector<std::shared_ptr<EquipmentItemDataGroup>> Equipments;
};

}  // namespace fox::matchnet::protocol
