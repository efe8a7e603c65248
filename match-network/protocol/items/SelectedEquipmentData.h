#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet::protocol {

// The unit's selected equipment set. Every assignment raises OnChanged with the new set, even an
// unchanged one.
class SelectedEquipmentData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(SelectedEquipmentData, "SelectedEquipmentData", rt::Object, shared::protocol::IData)
public:
    SelectedEquipmentData() = default;
    explicit SelectedEquipmentData(std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup> equipment)
        : _EquipmentItemDataGroup(std::move(equipment)) {}

    const std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup>& EquipmentItemDataGroup() const {
        return _EquipmentItemDataGroup;
    }
    void SetEquipmentItemDataGroup(std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup> equipment) {
        _EquipmentItemDataGroup = std::move(equipment);
        OnChanged.Invoke(_EquipmentItemDataGroup);
    }

    rt::Event<const std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup>&> OnChanged;

private:
    std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup> _EquipmentItemDataGroup;
};

}  // namespace fox::matchnet::protocol
