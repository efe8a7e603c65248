#pragma once

#include <memory>

#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet::protocol {

// The player's selected equipment set as the menu shares it.
class SelectedEquipmentSharedData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(SelectedEquipmentSharedData, "SelectedEquipmentSharedData", rt::Object, shared::protocol::IData)
public:
    std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup> EquipmentItemDataGroup;
};

}  // namespace fox::matchnet::protocol
