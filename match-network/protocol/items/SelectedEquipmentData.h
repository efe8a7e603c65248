#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::protocol {

// The unit's selected equipment set. Every assignment raises OnChanged with the new set, even an
// unchanged one.
class SelectedEquipmentData : public rt::Object, public IData {
    FOX_CLASS(SelectedEquipmentData, "SelectedEquipmentData", rt::Object, IData)
public:
    SelectedEquipmentData() = default;
    explicit SelectedEquipmentData(std::shared_ptr<protocol::EquipmentItemDataGroup> equipment)
        : _EquipmentItemDataGroup(std::move(equipment)) {}

    const std::shared_ptr<protocol::EquipmentItemDataGroup>& EquipmentItemDataGroup() const {
        return _EquipmentItemDataGroup;
    }
    void SetEquipmentItemDataGroup(std::shared_ptr<protocol::EquipmentItemDataGroup> equipment) {
        _EquipmentItemDataGroup = std::move(equipment);
        OnChanged.Invoke(_EquipmentItemDataGroup);
    }

    rt::Event<const std::shared_ptr<protocol::EquipmentItemDataGroup>&> OnChanged;

private:
    std::shared_ptr<protocol::EquipmentItemDataGroup> _EquipmentItemDataGroup;
};

}  // namespace fox::protocol
