/*
 * Runs the buttons for fitting an upgrade into a slot of the previewed item: install, remove, or
 * go to a case for missing cards. Small queries combine the selected upgrade, the selected slot,
 * the host item and its entry in the selected set; the transactions use them to pick a state.
 * Installing is a list of steps, built when the state is entered and run in order on the click,
 * with removals ahead of the equip. The steps share the processor's ClientData and fire signals
 * that can change it, so most values are read when a step runs. The bottom button has a single
 * locked state.
 */
#include "menu/arsenal/flows/UpgradeSlotProcessors.h"

#include <utility>

#include "engine/log/Debug.h"
#include "runtime/Format.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/ItemReferenceDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"

namespace fox::menu {

namespace {

// The reference is the key for both the card lookup and the base item lookup. An upgrade without
// the definition gives an empty string.
std::string ReferenceOf(const shared::protocol::Item& upgrade) {
    auto reference = shared::inventory::DefinitionOf<shared::ItemReferenceDef>(upgrade);
    return reference ? reference->Reference.ValueOr(std::string()) : std::string();
}

// Compares the id values, not the pointers. Null matches nothing, not even another null, so an
// empty slot is never taken for an upgrade that has no id.
bool SameId(const shared::protocol::IdIntData* a, const shared::protocol::IdIntData* b) {
    return a && b && a->Id == b->Id;
}

}  // namespace

ArsenalProcessor::ItemPtr UpgradeTopProcessor::HostItem() const {
    return ClientData->PreviewedItemData ? ClientData->PreviewedItemData->Item : nullptr;
}

ArsenalProcessor::ItemPtr UpgradeTopProcessor::SelectedUpgrade() const {
    return ClientData->SelectedUpgradeData ? ClientData->SelectedUpgradeData->Item : nullptr;
}

// The slot group as a number, or 0 when no slot is selected. A result of 0 is therefore no proof
// of a selection; callers that need one must test SelectedSlotData themselves.
std::int32_t UpgradeTopProcessor::SelectedSlot() const {
    return ClientData->SelectedSlotData && ClientData->SelectedSlotData->SlotGroupType
               ? static_cast<std::int32_t>(*ClientData->SelectedSlotData->SlotGroupType)
               : 0;
}

std::shared_ptr<shared::protocol::IdIntData> UpgradeTopProcessor::EquipmentId() const {
    // The rules find a set by its equipment number, not by the set item's inventory id.
    auto equipment = SelectedSetOf(*ClientData);
    // Each call creates a new IdIntData, so compare results by Id and not by pointer. Without a
    // selected set the result is null.
    return equipment ? std::make_shared<shared::protocol::IdIntData>(equipment->EquipmentId) : nullptr;
}

std::shared_ptr<shared::protocol::ItemEquip> UpgradeTopProcessor::HostEntry() const {
    return ItemEquipOf(HostItem());
}

// Searches all slots of the host's entry, not just the selected one. When this is true and
// InSelectedSlot() is false, the upgrade sits in a different slot.
bool UpgradeTopProcessor::InstalledOnHost() const {
    const ItemPtr upgrade = SelectedUpgrade();
    auto entry = HostEntry();
    if (!upgrade || !entry || entry->EquippedSlots.IsNull()) return false;
    auto id = upgrade->GetData<shared::protocol::IdIntData>();
    for (const auto& [slot, installed] : *entry->EquippedSlots)
        if (SameId(installed.get(), id.get())) return true;
    return false;
}

// The same search as InstalledOnHost(), but it returns the slot's key with the stored id. Keep the
// two matching rules alike, since the choice of state and the removal step rely on both.
std::optional<UpgradeTopProcessor::Slot> UpgradeTopProcessor::SlotOfSelectedUpgrade() const {
    const ItemPtr upgrade = SelectedUpgrade();
    auto entry = HostEntry();
    if (!upgrade || !entry || entry->EquippedSlots.IsNull()) return std::nullopt;
    auto id = upgrade->GetData<shared::protocol::IdIntData>();
    for (const auto& [slot, installed] : *entry->EquippedSlots)
        if (SameId(installed.get(), id.get())) return Slot{slot, installed};
    return std::nullopt;
}

bool UpgradeTopProcessor::InSelectedSlot() const {
    const auto slot = SlotOfSelectedUpgrade();
    const bool selected = ClientData->SelectedSlotData && ClientData->SelectedSlotData->SlotGroupType;
    // The selection is tested as well as compared: SelectedSlot() gives 0 for no selection, which
    // would otherwise match an upgrade installed under slot key 0.
    return slot && slot->second && selected && slot->first == SelectedSlot();
}

// Cards are found by the upgrade's reference, not by its own definition id. With a price of 5, a
// count of 5 is enough and 4 is not. A missing price counts as 0, but a missing inventory, card
// entry or count means false.
bool UpgradeTopProcessor::EnoughCards() const {
    const ItemPtr upgrade = SelectedUpgrade();
    auto inventory = ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
    if (!upgrade || !inventory) return false;
    const auto found = inventory->CardItemsMap.find(ReferenceOf(*upgrade));
    if (found == inventory->CardItemsMap.end() || !found->second) return false;
    auto count = found->second->GetData<shared::protocol::CurrencyData>();
    auto price = shared::inventory::DefinitionOf<shared::ItemUpgradeDef>(*upgrade);
    return count && count->CurrentValue() >= (price ? price->UpgradePrice : 0);
}

// Finds the first installed upgrade whose group equals that of the selected one, in the order of
// the slot map. The result keeps the slot, id and name by value, so a later step can remove that
// upgrade without searching again.
std::optional<UpgradeTopProcessor::SameItem> UpgradeTopProcessor::IsEquippedSame() const {
    const ItemPtr upgrade = SelectedUpgrade();
    auto entry = HostEntry();
    auto inventory = ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
    if (!upgrade || !entry || entry->EquippedSlots.IsNull() || !inventory) return std::nullopt;
    const std::string group = shared::inventory::GroupOf(shared::inventory::GroupDefOf(*upgrade).get());
    for (const auto& [slot, installed] : *entry->EquippedSlots) {
        if (!installed) continue;
        // By id, not by place in the list: an id the inventory does not hold is skipped.
        const auto found = inventory->IdItemsMap.find(installed->Id);
        if (found == inventory->IdItemsMap.end() || !found->second) continue;
        const std::string itemGroup =
            shared::inventory::GroupOf(shared::inventory::GroupDefOf(*found->second).get());
        if (itemGroup != group) continue;
        const std::string name = shared::inventory::DefIdOf(*found->second);
        engine::Debug::Log(rt::Format("Found same item <b>{0}</b> itemGroup: {1}", name, itemGroup));
        return SameItem{slot, installed, name};
    }
    return std::nullopt;
}

// Fills the fields that the equip and unequip signals have in common, so TSignal must offer all of
// them. The caller gives the upgrade id and slot; the set, host and upgrade name come from the
// selection at the moment of firing.
template <class TSignal>
void UpgradeTopProcessor::FireUpgradeSignal(const std::shared_ptr<shared::protocol::IdIntData>& upgradeId,
                                            std::int32_t slotId) {
    const ItemPtr upgrade = SelectedUpgrade();
    const ItemPtr host = HostItem();
    auto signal = std::make_shared<TSignal>();
    signal->UpgradeId = upgradeId;
    signal->SlotId = slotId;
    signal->EquipmentId = EquipmentId();
    signal->ItemId = host ? host->GetData<shared::protocol::IdIntData>() : nullptr;
    signal->UpgradeStringId = upgrade ? shared::inventory::DefIdOf(*upgrade) : std::string();
    SignalBus->FireSignal(signal);
}

void UpgradeTopProcessor::SetupStates() {
    AddState(_LockedItemArsenalItemState,
             [] { engine::Debug::Log("<color=blue>Process Locked upgrade button state</color>"); });
    AddState(_InstallUpgradeArsenalItemState, [this] {
        engine::Debug::Log("<color=blue>Process Install upgrade button state</color>");
        // Building the list also leaves the markers that tell the view what the click will do, so
        // it happens on entering the state and not in the handler.
        CreateInstallActions();
        ProcessorResult().SetTopButtonAction(Guarded([this] {
            // A copy: the steps' signals reach the screen, whose evaluation rebuilds the list.
            const auto actions = _ProcessActions;
            for (const auto& action : actions) action();
        }));
    });
    AddState(_UnEquipUpgradeArsenalItemState, [this] {
        engine::Debug::Log("<color=blue>Process UnEquip upgrade button state</color>");
        Mark<ui::CanUnEquip>();
        ProcessorResult().SetTopButtonAction(Guarded([this] { RemoveUpgrade(); }));
    });
    AddState(_GoToCasesState, [this] {
        const ItemPtr upgrade = SelectedUpgrade();
        auto inventory =
            ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
        ItemPtr base;
        if (upgrade && inventory) {
            // ItemsMap is searched by reference, which leads from the upgrade to its base item.
            const auto found = inventory->ItemsMap.find(ReferenceOf(*upgrade));
            if (found != inventory->ItemsMap.end()) base = found->second;
        }
        // Without the base item in the inventory, its reference still names the case's item.
        const std::string id =
            base ? shared::inventory::DefIdOf(*base) : (upgrade ? ReferenceOf(*upgrade) : "");
        // The id is worked out on entering the state and captured by value, so a later change of
        // selection does not alter this handler's target.
        ProcessorResult().SetTopButtonAction(Guarded([this, id] { GetFromCasesIntention(id); }));
    });
}

// The conditions overlap, so their order is part of the logic. An upgrade in the selected slot
// fails the install condition and can be removed. One installed in another slot, with enough
// cards, meets both conditions, and install is registered first. Without enough cards, an
// installed upgrade meets both the removal and the case condition, and removal is registered
// first.
void UpgradeTopProcessor::SetupTransactions() {
    AddTransaction(_LockedItemArsenalItemState, [this] {
        const ItemPtr host = HostItem();
        auto unlock = host ? host->GetData<shared::protocol::UnlockData>() : nullptr;
        // No host item or no UnlockData counts as locked, so the conditions below can expect an
        // unlocked host.
        if (unlock && unlock->IsUnlocked) return false;
        Mark<ui::LockedByLockedItem>();
        return true;
    });
    AddTransaction(_InstallUpgradeArsenalItemState,
                   [this] { return SelectedUpgrade() && EnoughCards() && !InSelectedSlot(); });
    AddTransaction(_UnEquipUpgradeArsenalItemState,
                   [this] { return HostItem() && SelectedUpgrade() && InstalledOnHost(); });
    AddTransaction(_GoToCasesState, [this] {
        // Without a selected upgrade there is no case to lead to.
        if (!SelectedUpgrade() || EnoughCards()) return false;
        Mark<ui::GoToCases>();
        return true;
    });
    // The locked state is registered a second time as the fallback. Its condition is always true,
    // so it must stay last. With an unlocked host it is needed when no upgrade is selected,
    // because all the other conditions then fail.
    AddTransaction(_LockedItemArsenalItemState, [this] {
        Mark<ui::CantUnlockUpgrade>();
        return true;
    });
}

// Rebuilds the list from empty, so steps from an earlier selection cannot remain. If another
// upgrade of the same group is installed and the selected one is not, the list has two steps:
// remove the other one, then equip. Without a selected upgrade it stays empty and the click does
// nothing.
void UpgradeTopProcessor::CreateInstallActions() {
    _ProcessActions.clear();
    const ItemPtr upgrade = SelectedUpgrade();
    if (!upgrade) return;
    if (InstalledOnHost()) {
        Mark<ui::UpgradeIsEquipped>();
        _ProcessActions.push_back([this] {
            engine::Debug::Log(rt::Format("Fire unequip1. actions count {0}", _ProcessActions.size()));
            // The slot is looked up when the step runs, not when the list is built. If the upgrade
            // is no longer found on the host, slot 0 is sent.
            const auto slot = SlotOfSelectedUpgrade();
            const ItemPtr selected = SelectedUpgrade();
            FireUpgradeSignal<shared::UnEquipUpgradeSharedLogicSignal>(
                selected ? selected->GetData<shared::protocol::IdIntData>() : nullptr,
                slot ? slot->first : 0);
            SignalBus->FireSignal(std::make_shared<ui::ItemUnEquipNotificationSignal>());
        });
    }
    if (const auto same = IsEquippedSame()) {
        Mark<ui::UpgradeSameIsEquipped>();
        // The match is captured by value, so this step removes the upgrade found while building
        // the list, even if the signals of an earlier step have changed the entry. The other steps
        // read the selection when they run.
        _ProcessActions.push_back([this, same = *same] {
            engine::Debug::Log(rt::Format("Fire unequip2. actions count {0}", _ProcessActions.size()));
            SignalBus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>(same.ItemName));
            SignalBus->FireSignal(std::make_shared<ui::ItemUnEquipNotificationSignal>());
            FireUpgradeSignal<shared::UnEquipUpgradeSharedLogicSignal>(same.Value, same.Key);
        });
    }
    // The equip step is added in every case and comes last, after any removal.
    Mark<ui::CanEquip>();
    _ProcessActions.push_back([this] {
        engine::Debug::Log(rt::Format("Fire equip. actions count {0}", _ProcessActions.size()));
        const ItemPtr selected = SelectedUpgrade();
        const ItemPtr host = HostItem();
        // Both the upgrade and its host are reported as changed, because fitting an upgrade
        // affects how each is shown. A missing item is reported with an empty name.
        SignalBus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>(
            selected ? shared::inventory::DefIdOf(*selected) : std::string()));
        SignalBus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>(
            host ? shared::inventory::DefIdOf(*host) : std::string()));
        FireUpgradeSignal<shared::EquipUpgradeSharedLogicSignal>(
            selected ? selected->GetData<shared::protocol::IdIntData>() : nullptr, SelectedSlot());
        SignalBus->FireSignal(std::make_shared<ui::ItemEquipNotificationSignal>());
    });
}

// Runs on the click and reads the selection at that time. The state change is reported before the
// unequip signal, and the notification follows it.
void UpgradeTopProcessor::RemoveUpgrade() {
    engine::Debug::Log("Fire UnEquip upgrade signal");
    const ItemPtr selected = SelectedUpgrade();
    SignalBus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>(
        selected ? shared::inventory::DefIdOf(*selected) : std::string()));
    FireUpgradeSignal<shared::UnEquipUpgradeSharedLogicSignal>(
        selected ? selected->GetData<shared::protocol::IdIntData>() : nullptr, SelectedSlot());
    SignalBus->FireSignal(std::make_shared<ui::ItemUnEquipNotificationSignal>());
}

void UpgradeBottomProcessor::SetupStates() {
    // Registered without a process, so this processor sets no click action of its own.
    AddState(_LockedArsenalItemState);
}

void UpgradeBottomProcessor::SetupTransactions() {
    // The condition holds for any selection, so the button needs no other state.
    AddTransaction(_LockedArsenalItemState, [] { return true; });
}

}  // namespace fox::menu
