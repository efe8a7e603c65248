#pragma once

#include <memory>

#include "match-network/items/ArsenalItemStateData.h"
#include "menu/arsenal/flows/ArsenalProcessorResult.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ItemEquip.h"
#include "ui/widgets/ArsenalItemStates.h"

namespace fox::menu {

// What the controller that owns a processor offers it: the neutral state every transition starts
// from, the result the states' processes fill, the machine to register on and the selected set's
// entries.
class IEquipmentStateDataController {
public:
    virtual ~IEquipmentStateDataController() = default;
    virtual const std::shared_ptr<ui::AnyArsenalItemState>& AnyArsenalItemState() const = 0;
    virtual ArsenalProcessorResult& ProcessorResult() = 0;
    virtual matchnet::ArsenalItemStateData::Machine& StatelessMachine() = 0;
    // The selected set's first entry of that item, or null.
    virtual std::shared_ptr<shared::protocol::ItemEquip> ItemEquip(
        const shared::protocol::IdIntData* id) const = 0;
    // The entry hook of every state.
    virtual void OnEnter(const std::shared_ptr<matchnet::ArsenalItemState>& state) = 0;
};

}  // namespace fox::menu
