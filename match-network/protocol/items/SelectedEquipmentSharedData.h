#pragma once

#include <memory>

#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::protocol {

// The player's selected equipment set as the menu shares it.
class SelectedEquipmentSharedData : public rt::Object, public IData {
    FOX_CLASS(SelectedEquipmentSharedData, "SelectedEquipmentSharedData", rt::Object, IData)
public:
    std::shared_ptr<protocol::EquipmentItemDataGroup> EquipmentItemDataGroup;
};

}  // namespace fox::protocol
