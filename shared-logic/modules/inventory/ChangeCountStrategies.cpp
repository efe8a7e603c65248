// The count-change strategies of the inventory.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CardData.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ReceivedCardsData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/modules/contract/ContractSlotStrategy.h"
#include "shared-logic/modules/inventory/CardChangeCountStrategy.h"
#include "shared-logic/modules/inventory/CaseItemStrategy.h"
#include "shared-logic/modules/inventory/ChangeCountStrategyFactory.h"
#include "shared-logic/modules/inventory/ConsumableChangeCountStrategy.h"
#include "shared-logic/modules/inventory/CurrencyDropStrategy.h"
#include "shared-logic/modules/inventory/ExperienceDropStrategy.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/ItemsEquipmentBoxStrategy.h"
#include "shared-logic/modules/inventory/ItemsPackDropStrategy.h"
#include "shared-logic/modules/inventory/NullChangeCountStrategy.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"

namespace fox::shared {

using inventory::CheckedCount;
using DataList = shared::protocol::CompositeData::DataList;

namespace {

// Fetches an item's data of type T, or throws an error that names the item and what it lacks. The
// reference points at the item's own data, so writing through it changes the item, and it is valid
// only while the item keeps that data.
template <class T>
T& Required(const shared::protocol::Item& item, const std::string& id, const char* what) {
    auto data = item.GetData<T>();
    if (!data) throw std::runtime_error(std::string("Item ") + id + " has no " + what);
    return *data;
}

}  // namespace

// Consumables

bool ConsumableChangeCountStrategy::IsCanDrop() const {
    return Item && inventory::HasSegment(GroupDef.get(), "Consumable");
}

void ConsumableChangeCountStrategy::Drop() {
    auto& amount = Required<shared::protocol::AmountData>(*Item, Id(), "amount");
    // Assigned only once CheckedCount has returned, so a change it refuses by throwing leaves the
    // old amount in place.
    amount.Amount = CheckedCount(amount.Amount, Signal->Amount, Id());
}

// Cards

bool CardChangeCountStrategy::IsCanDrop() const {
    // ChangeRequest asks this before and again after Drop, so Drop has to leave the received-cards
    // data on the item for the request to report success.
    return Item && Item->HasData<shared::protocol::ReceivedCardsData>();
}

void CardChangeCountStrategy::Drop() {
    const std::string id = Id();
    if (auto cards = inventory::CardsOf(*Inventory, id)) {
        auto& currency = Required<shared::protocol::CurrencyData>(*cards, id, "card balance");
        // The check is on the balance, but the total gained is what gets stored, so the spent part
        // is added back. With 10 gained and 4 spent the balance is 6: a change of 5 checks 11 and
        // stores 15, while a change of -7 would make -1 and is refused.
        currency.GainedValue =
            CheckedCount(currency.CurrentValue(), Signal->Amount, id) + currency.SpentValue;
    } else {
        // Called for its check alone: a first request that takes cards away is refused before any
        // card item is made.
        CheckedCount(0, Signal->Amount, id);
        auto card = Inventory->AddWithIdAllocation(
            DataList{std::make_shared<shared::protocol::DefIdData>(std::string("ITEM_CARD")),
                     std::make_shared<shared::protocol::CurrencyData>(Signal->Amount),
                     std::make_shared<shared::protocol::CardData>(id)});
        // The two items are linked both ways. The map leads from the collecting item's id to the
        // card item, and the collecting item records the number that was allocated to the card
        // item.
        Inventory->CardItemsMap[id] = card;
        Required<shared::protocol::ReceivedCardsData>(*Item, id, "received cards")
            .AddFirstCard(std::make_shared<shared::protocol::IdIntData>(card->Id()->Id));
        auto itemDef = inventory::DefinitionOf<shared::protocol::ItemDef>(*Item);
        firstCardItemDrop_.Schedule(itemDef ? itemDef->Id.ValueOr(std::string()) : std::string());
    }
    // Raised for a first card and for later ones alike, with the signed change and not the new
    // balance.
    cardGained_.Schedule(Signal->Amount);
}

// Experience and currencies

bool ExperienceDropStrategy::IsCanDrop() const {
    return Item && Group().starts_with("Experience");
}

void ExperienceDropStrategy::Drop() {
    auto& amount = Required<shared::protocol::AmountData>(*Item, Id(), "amount");
    amount.Amount = CheckedCount(amount.Amount, Signal->Amount, Id());
    // The factory gives this strategy and CurrencyDropStrategy the same CurrencyGained action, so
    // the id sent along is what tells experience from a currency.
    _CurrencyGained.Schedule(Id(), Signal->Amount);
}

bool CurrencyDropStrategy::IsCanDrop() const {
    return Item && Group().starts_with("Currency");
}

// Same bookkeeping as the card balance, except that the currency data sits on the item itself and
// must already exist: nothing is created here.
void CurrencyDropStrategy::Drop() {
    auto& currency = Required<shared::protocol::CurrencyData>(*Item, Id(), "currency data");
    // The balance may not go below zero; what is stored is still the gained side.
    currency.GainedValue = CheckedCount(currency.CurrentValue(), Signal->Amount, Id()) + currency.SpentValue;
    _CurrencyGained.Schedule(Id(), Signal->Amount);
}

// Packs

bool ItemsPackDropStrategy::IsCanDrop() const {
    return Item && Group().starts_with("Packs");
}

// Opens packs by sending one count change per content entry, scaled by the number of packs, and
// writes the pack's own count last. A content that is itself a pack comes back to this same object
// through ChangeRequest.
void ItemsPackDropStrategy::Drop() {
    const std::string id = Id();
    auto& packCount = Required<shared::protocol::AmountData>(*Item, id, "amount");
    // Checked before any content moves: taking away packs one does not have is refused whole.
    const std::int32_t newCount = CheckedCount(packCount.Amount, Signal->Amount, id);
    auto pack = inventory::DefinitionOf<ItemPackDef>(*Item);
    const bool shopPack = inventory::Contains(Group(), "Shop");
    // A pack without a definition or without content still has its count changed below.
    if (pack && pack->Content) {
        for (const auto& entry : *pack->Content) {
            if (!entry) continue;
            const std::string key = entry->Key.ValueOr(std::string());
            auto content = inventory::FindByName(*Inventory, key);
            if (!content)
                throw std::runtime_error(std::string("Cant find item with id ")
                                             .append(key)
                                             .append(" of pack ")
                                             .append(id)
                                             .append(" in inventory"));
            const std::string contentGroup = inventory::GroupOf(inventory::GroupDefOf(*content).get());
            // Signal is read again for each entry, which works after a nested pack only because
            // ChangeRequest puts the outer signal back. The product is made in 64 bits: 50000 of
            // an item in 50000 packs is 2500000000, which is refused instead of wrapping. A
            // negative amount takes content away: -2 packs with 3 in the entry give -6.
            const std::int64_t total = static_cast<std::int64_t>(entry->Value) * Signal->Amount;
            if (total < INT32_MIN || total > INT32_MAX)
                throw std::invalid_argument(std::string("Count of ")
                                                .append(key)
                                                .append(" out of range: pack ")
                                                .append(id)
                                                .append(" gives ")
                                                .append(std::to_string(total)));
            _SignalBus.FireSignal(
                std::make_shared<ChangeItemCountSharedLogicSignal>(key, static_cast<std::int32_t>(total)));
            // Sent after the count change for the same key, and only for shop packs. A content
            // group with both "Equipment" and "Sets" in it gets its count but no unlock.
            if (shopPack &&
                (inventory::Contains(contentGroup, "Weapon") ||
                 inventory::Contains(contentGroup, "Equipment")) &&
                !inventory::Contains(contentGroup, "Sets"))
                _SignalBus.FireSignal(std::make_shared<UnlockItemSharedLogicSignal>(key));
        }
    }
    packCount.Amount = newCount;
}

// Equipment boxes

bool ItemsEquipmentBoxStrategy::IsCanDrop() const {
    return Item && Group().starts_with("EquipBox");
}

// Each unit of the amount becomes a loadout item of its own instead of a count on one item, so an
// amount of zero or less makes nothing.
void ItemsEquipmentBoxStrategy::Drop() {
    std::int32_t existing = 0;
    for (const auto& item : _Inventory.Items())
        if (item && item->HasData<shared::protocol::EquipmentData>()) ++existing;
    for (std::int32_t i = 1; i <= Signal->Amount; ++i) {
        // The new numbers continue from the loadouts counted before the loop: with 2 held and an
        // amount of 3 they are 3, 4 and 5. The count stays fixed while i rises, so the loadouts
        // added here must not be counted again.
        const std::int32_t equipmentId = CheckedCount(existing, i, Id());
        auto loadout = _Inventory.AddWithIdAllocation(
            DataList{std::make_shared<shared::protocol::DefIdData>(Id()),
                     std::make_shared<shared::protocol::EquipmentData>(
                         equipmentId, rt::List<std::shared_ptr<shared::protocol::ItemEquip>>{}),
                     std::make_shared<shared::protocol::DefaultSelectedData>(false),
                     std::make_shared<shared::protocol::WrappedDefinitionsData>()});
        // Wrapping and registering come before the default equipment, whose signals name the
        // loadout by its EquipmentId and not by pointer.
        _DefinitionsWrapper.WrapDefinitions(*loadout);
        inventory::Register(_Inventory, loadout);
        ApplyDefaultItemsEquip(_Inventory, *loadout);
    }
}

// Asks for each default item to be equipped in the given loadout, one signal per item. A default
// that FindEquipable does not find throws instead of being skipped.
void ItemsEquipmentBoxStrategy::ApplyDefaultItemsEquip(shared::protocol::Inventory& inventory,
                                                       const shared::protocol::Item& equipmentItem) {
    auto equipment = equipmentItem.GetData<shared::protocol::EquipmentData>();
    if (!equipment) throw std::runtime_error("The equipment item has no equipment data");
    for (const auto& def : _DefaultEquipmentDefs) {
        const std::string name = def ? def->ItemId.ValueOr(std::string()) : std::string();
        auto item = inventory::FindEquipable(inventory, name);
        if (!item) throw std::runtime_error("Cant find item with id " + name);
        _SignalBus.FireSignal(std::make_shared<EquipItemSharedLogicSignal>(
            std::make_shared<shared::protocol::IdIntData>(item->Id()->Id), equipment->EquipmentId, true));
    }
}

// Cases

void CaseItemStrategy::Drop() {
    const std::string id = Id();
    // An item with this id counts as the held case only if it has both wrapped definitions and an
    // amount. The item created below gets both, so the next arrival adds to it instead of making a
    // second one.
    auto held = inventory::FirstWithDefId(_Inventory, id, [](const shared::protocol::Item& item) {
        return item.HasData<shared::protocol::WrappedDefinitionsData>() &&
               item.HasData<shared::protocol::AmountData>();
    });
    if (held) {
        auto& amount = *held->GetData<shared::protocol::AmountData>();
        amount.Amount = CheckedCount(amount.Amount, Signal->Amount, id);
        return;
    }
    // The amount is checked while the list is being built, before the inventory is called, so a
    // refused first amount adds no item.
    auto created = _Inventory.AddWithIdAllocation(
        DataList{std::make_shared<shared::protocol::DefIdData>(id),
                 std::make_shared<shared::protocol::AmountData>(CheckedCount(0, Signal->Amount, id)),
                 std::make_shared<shared::protocol::WrappedDefinitionsData>()});
    _DefinitionsWrapper.WrapDefinitions(*created);
    inventory::Register(_Inventory, created);
}

// The factory

std::shared_ptr<ChangeCountStrategy> ChangeCountStrategyFactory::GetFactory(
    const ItemGroupDef* groupDef, const shared::protocol::Item* item) const {
    const std::string& group = inventory::GroupText(groupDef);
    // The first match wins, so the order matters: a "Consumable" item that also has received cards
    // is handled as a consumable, while a "Currency" item with received cards is handled as cards.
    // The tests down to "EquipBox" have to agree with IsCanDrop of the strategy they pick, or that
    // strategy is chosen and its Drop does not run.
    if (inventory::HasSegment(groupDef, "Consumable")) return Made<ConsumableChangeCountStrategy>(Consumable);
    if (item && item->HasData<shared::protocol::ReceivedCardsData>())
        return Made<CardChangeCountStrategy>(Card, *ctx_.CardGained, *ctx_.FirstCardItemDrop);
    if (group.starts_with("Experience"))
        return Made<ExperienceDropStrategy>(Experience, *ctx_.CurrencyGained);
    if (group.starts_with("Packs")) return Made<ItemsPackDropStrategy>(Pack, *ctx_.SignalBus);
    if (group.starts_with("Currency")) return Made<CurrencyDropStrategy>(Currency, *ctx_.CurrencyGained);
    if (group.starts_with("EquipBox"))
        return Made<ItemsEquipmentBoxStrategy>(EquipBox, *ctx_.SignalBus, *ctx_.Inventory,
                                               *ctx_.DefaultEquipmentDefs, *ctx_.DefinitionsWrapper);
    // This strategy and the contract slot one accept every request in IsCanDrop, so the prefix
    // tested here is their only condition. The case strategy does not read Item, which lets it
    // serve a case the player does not hold yet.
    if (group.starts_with("Case"))
        return Made<CaseItemStrategy>(Case, *ctx_.Inventory, *ctx_.DefinitionsWrapper);
    if (group.starts_with("Contract/Slot"))
        return Made<ContractSlotStrategy>(ContractSlot, ctx_.ContractModule);
    // One per factory as the others: a request writes its arguments into the strategy, and engines run
    // on several threads.
    return Made<NullChangeCountStrategy>(None);
}

}  // namespace fox::shared
