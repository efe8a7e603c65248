#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "runtime/Object.h"
#include "shared-logic/data/Item.h"

namespace fox::menu {

// A body-part card was clicked.
struct BodyPartClickSignal {
    FOX_STRUCT(BodyPartClickSignal, "MainMenu.Arsenal.Signals.BodyPartClickSignal")
    std::shared_ptr<shared::protocol::Item> Item;
};

// A body slot of the unit was clicked: its number, its item group path and the item worn there.
struct BodyPartSlotClickSignal {
    FOX_STRUCT(BodyPartSlotClickSignal, "MainMenu.Arsenal.Signals.BodyPartSlotClickSignal")
    BodyPartSlotClickSignal() = default;
    BodyPartSlotClickSignal(std::int32_t slotId, std::string slotGroup,
                            std::shared_ptr<shared::protocol::Item> inventoryItem)
        : InventoryItem(std::move(inventoryItem)), SlotId(slotId), SlotGroup(std::move(slotGroup)) {}
    std::shared_ptr<shared::protocol::Item> InventoryItem;
    std::int32_t SlotId = 0;
    std::string SlotGroup;
};

// Developer control: equip every ranged weapon in the selected set.
struct DevEquipAllWeaponsSignal {
    FOX_STRUCT(DevEquipAllWeaponsSignal, "Signals.UI.DevEquipAllWeaponsSignal")
};

}  // namespace fox::menu
