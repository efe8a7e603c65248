#pragma once

#include <memory>

#include "core/signals/SignalBus.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/DefaultEquipmentDef.h"
#include "shared-logic/modules/inventory/ChangeCountStrategy.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"

namespace fox::shared {

// Each equipment box received is a new loadout, numbered after the existing ones and dressed in the
// default items.
class ItemsEquipmentBoxStrategy : public ChangeCountStrategy {
    FOX_CLASS(ItemsEquipmentBoxStrategy, "CorvidLib.SharedLogic.Modules.ItemsEquipmentBoxStrategy",
              ChangeCountStrategy)
public:
    ItemsEquipmentBoxStrategy(core::SignalBus& signalBus, shared::protocol::Inventory& inventory,
                              const DefsList<DefaultEquipmentDef>& defaultEquipmentDefs,
                              const DefinitionsWrapper& definitionsWrapper)
        : _SignalBus(signalBus),
          _Inventory(inventory),
          _DefaultEquipmentDefs(defaultEquipmentDefs),
          _DefinitionsWrapper(definitionsWrapper) {}

    void Drop() override;
    bool IsCanDrop() const override;
    // Equips every default item in the loadout; a default item the inventory lacks ends the command.
    void ApplyDefaultItemsEquip(shared::protocol::Inventory& inventory,
                                const shared::protocol::Item& equipmentItem);

private:
    core::SignalBus& _SignalBus;
    shared::protocol::Inventory& _Inventory;
    const DefsList<DefaultEquipmentDef>& _DefaultEquipmentDefs;
    const DefinitionsWrapper& _DefinitionsWrapper;
};

}  // namespace fox::shared
