/*
 * Decides what the equip buttons of weapons, body parts and consumables do, and what the
 * consumable screen's top button does. Each processor registers its states with the process to run
 * for each, then its transactions, whose conditions read the current selection. Conditions also
 * leave markers for the view, and some do so while returning false, so they are more than plain
 * tests. The body-part processor reuses the weapon setup and changes just the item it works on.
 */
#include "menu/arsenal/flows/EquipProcessors.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/log/Debug.h"
#include "menu/arsenal/screen/DefWrapper.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"

namespace fox::menu {

namespace {

// The equip family's states: equip, the worn state that only logs, locked.
void AddEquipFamilyStates(
    const std::function<void(const ArsenalProcessor::StatePtr&, std::function<void()>)>& add,
    const ArsenalProcessor::StatePtr& equip, std::function<void()> equipProcess,
    const ArsenalProcessor::StatePtr& unequip, std::string unequipLog,
    const ArsenalProcessor::StatePtr& locked) {
    // This free helper has no processor of its own, so each caller passes a lambda that forwards
    // to its own AddState.
    add(equip, std::move(equipProcess));
    add(unequip, [unequipLog = std::move(unequipLog)] { engine::Debug::Log(unequipLog); });
    add(locked, {});
}

}  // namespace

void WeaponEquipProcessor::SetupStates() {
    AddEquipFamilyStates(
        [this](const StatePtr& state, std::function<void()> process) { AddState(state, std::move(process)); },
        EquipItemState(), [this] { EquipItemProcess(); }, _UnEquipArsenalItemState,
        "<color=blue>Process UnEquip Weapon button state</color>", LockedItemArsenalItemState());
}

void WeaponEquipProcessor::SetupTransactions() {
    AddTransaction(EquipItemState(), [this] { return ToEquipItemStateCondition(); });
    // Never taken: it only marks the item as worn (also when it cannot be equipped).
    AddTransaction(_UnEquipArsenalItemState, [this] {
        Mark<ui::Equipped>();
        return false;
    });
    AddTransaction(LockedItemArsenalItemState(), [this] { return ToLockedStateCondition(); });
}

// The inherited weapon states and conditions reach the body part through this override. It gives
// null while no body part is previewed.
ArsenalProcessor::ItemPtr BodyPartEquipProcessor::CurrentItem() const {
    return ClientData->PreviewedBodyPartData ? ClientData->PreviewedBodyPartData->Item : nullptr;
}

void ConsumableBottomProcessor::SetupStates() {
    AddEquipFamilyStates(
        [this](const StatePtr& state, std::function<void()> process) { AddState(state, std::move(process)); },
        EquipItemState(), [this] { EquipItemProcess(); }, _UnEquipArsenalItemState,
        "<color=blue>Process UnEquip button state</color>", LockedItemArsenalItemState());
}

void ConsumableBottomProcessor::SetupTransactions() {
    AddTransaction(EquipItemState(), [this] { return ToEquipItemStateCondition(); });
    // Never taken: it marks a worn consumable.
    AddTransaction(_UnEquipArsenalItemState, [this] {
        // Unlike the weapon version, the marker needs an equip entry with IsEquipped set; an item
        // without an entry in the selected set gets none.
        if (auto entry = ItemEquipOf(CurrentItem()); entry && entry->IsEquipped) Mark<ui::Equipped>();
        return false;
    });
    AddTransaction(LockedItemArsenalItemState(), [this] { return ToLockedStateCondition(); });
}

// The base check comes first, and a true answer from it must imply a current item, because the
// item is dereferenced right after. Then an amount of 1 passes, while 0 or missing AmountData
// counts as locked.
bool ConsumableBottomProcessor::IsUnlocked() const {
    if (!ArsenalProcessor::IsUnlocked()) return false;
    auto amount = CurrentItem()->GetData<shared::protocol::AmountData>();
    return amount && amount->Amount > 0;
}

void ConsumableTopProcessor::SetupStates() {
    AddState(_BuyConsumableArsenalItemState, [this] { BuyConsumableProcess(); });
    AddState(LockedItemArsenalItemState(), [] { engine::Debug::Log("Process locked state"); });
}

void ConsumableTopProcessor::SetupTransactions() {
    AddTransaction(_BuyConsumableArsenalItemState, [this] {
        const ItemPtr item = ClientData->PreviewedItemData ? ClientData->PreviewedItemData->Item : nullptr;
        auto unlock = item ? item->GetData<shared::protocol::UnlockData>() : nullptr;
        // No previewed item or no UnlockData gives false, the same as a locked item.
        return unlock && unlock->IsUnlocked;
    });
    AddTransaction(LockedItemArsenalItemState(), [this] {
        bool isDirty = false;
        // The answer comes back through the reference argument, so the flag must start as false to
        // reflect the level check alone.
        IsLockedByLevel(isDirty);
        return isDirty;
    });
}

// Prepares the button and does not lead to the case yet: it leaves the price and case markers and
// stores the action for the click. Without a previewed item it returns early and sets no action.
void ConsumableTopProcessor::BuyConsumableProcess() {
    const ItemPtr item = ClientData->PreviewedItemData ? ClientData->PreviewedItemData->Item : nullptr;
    if (!item) return;
    // The price the button shows; a consumable without one shows none.
    Mark<DefWrapper<shared::ItemCurrencyDef>>(
        shared::inventory::DefinitionOf<shared::ItemCurrencyDef>(*item));
    Mark<ui::GoToCases>();
    const std::string id = shared::inventory::DefIdOf(*item);
    // The id is captured by value, so this action keeps the item previewed when the state was
    // processed, even if the preview changes before the click.
    _Action = [this, id] { GetFromCasesIntention(id); };
    ProcessorResult().SetTopButtonAction(Guarded([this] {
        // A copy: the case it opens re-evaluates this screen, which replaces _Action.
        if (const std::function<void()> action = _Action) action();
    }));
}

}  // namespace fox::menu
