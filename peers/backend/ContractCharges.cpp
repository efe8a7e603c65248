/*
 * Works out what a contract command or a routed slot signal has to pay, and picks out the starts
 * and unlocks that need no payment. The pricing side takes one object and tries it by dynamic_cast
 * against each type it knows, so a command's record and a signal share one entry point. The two
 * row tests read the record from a GrantCommand and compare it with the engine's present slots and
 * tutorial, so their answer holds only for the engine as it stands before the command runs. No
 * state is kept between calls.
 */
#include "peers/backend/ContractCharges.h"

#include "peers/backend/GrantCheck.h"
#include "shared-logic/definitions/records/ContractDef.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/TutorialDef.h"
#include "shared-logic/modules/contract/ContractModule.h"
#include "shared-logic/modules/contract/ContractSlotStrategy.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/tutorial/TutorialModule.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/ContractModule_UnlockSlot.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::peers {

namespace {

// The slot number follows the prefix directly, so slot 3 is the item CONTRACT_SLOT_3. Building an
// id for a price and recognising one in a signal both rely on this form.
constexpr const char* kContractSlotItemPrefix = "CONTRACT_SLOT_";

// The rules' slot of that id, or null past the slots (or for a negative id, which the rules refuse).
std::shared_ptr<shared::ContractSlot> ContractSlotAt(shared::SharedLogicCore& engine, std::int32_t slotId) {
    if (slotId < 0) return nullptr;
    const auto slots = engine.Module<shared::ContractModule>().CurrentSlotsCopy();
    // Ids count from 0: with four slots, id 3 is the last and id 4 gives null.
    return static_cast<std::size_t>(slotId) < slots.size() ? slots[static_cast<std::size_t>(slotId)]
                                                           : nullptr;
}

bool ContractSlotForSale(const shared::ContractSlot& slot) {
    return slot.SlotState == shared::ContractSlotState::AvailableForBuy ||
           slot.SlotState == shared::ContractSlotState::AvailableForAds;
}

// The price comes from the definition of the slot's item in the inventory, so an item absent from
// ItemsMap has no price even where the slot exists.
std::optional<ItemPrice> ContractSlotItemPrice(shared::SharedLogicCore& engine, std::int32_t slotId) {
    const auto inventory = engine.Module<shared::InventoryModule>().Inventory();
    if (!inventory) return std::nullopt;
    const auto it = inventory->ItemsMap.find(kContractSlotItemPrefix + std::to_string(slotId));
    if (it == inventory->ItemsMap.end() || !it->second) return std::nullopt;
    const auto def = shared::inventory::DefinitionOf<shared::ItemCurrencyDef>(*it->second);
    // A cost of 0 or less counts as no price, so callers get an ItemPrice only with a named
    // currency and an amount above 0.
    if (!def || def->Currency.IsNull() || def->Currency->empty() || def->Cost <= 0) return std::nullopt;
    return ItemPrice{*def->Currency, def->Cost};
}

// Null covers both an unregistered list and an unknown id; PriceOf treats the two alike.
std::shared_ptr<shared::ContractDef> ContractDefIn(shared::SharedLogicCore& engine,
                                                   const rt::Nullable<std::string>& id) {
    const auto defs = engine.Container()->Resolve<shared::DefsList<shared::ContractDef>>();
    if (!defs) return nullptr;
    for (const auto& def : *defs)
        if (def && def->Id == id) return def;
    return nullptr;
}

// The slot a count change of a slot item adds, when it adds exactly one.
std::optional<std::int32_t> ContractSlotBought(const shared::ChangeItemCountSharedLogicSignal& change) {
    // A null id becomes the empty string, which fails the prefix test.
    const std::string id = change.Id.ValueOr(std::string());
    if (!id.starts_with(kContractSlotItemPrefix) || change.Amount != 1) return std::nullopt;
    return shared::ContractSlotStrategy::SlotNumber(id);
}

// Wider than ContractSlotBought, since any positive amount matches. A change of CONTRACT_SLOT_3 by
// 2 therefore gets no price from PriceOf but is still named by UnchargeableOf.
bool ContractSlotItemChange(const shared::ChangeItemCountSharedLogicSignal& change) {
    return change.Id.ValueOr(std::string()).starts_with(kContractSlotItemPrefix) && change.Amount > 0;
}

}  // namespace

std::optional<ItemPrice> ContractCharges::PriceOf(const rt::Object& recordOrSignal,
                                                  shared::SharedLogicCore& engine) {
    if (const auto* start = dynamic_cast<const S::ContractModule_StartContract*>(&recordOrSignal)) {
        const auto def = ContractDefIn(engine, start->contractId);
        if (!def || def->Price <= 0) return std::nullopt;
        return ItemPrice{kContractCurrency, def->Price};
    }
    if (const auto* unlock = dynamic_cast<const S::ContractModule_UnlockSlot*>(&recordOrSignal)) {
        if (unlock->isAdsSlot) return std::nullopt;
        return ContractSlotItemPrice(engine, unlock->slotId);
    }
    if (const auto* change = dynamic_cast<const shared::ChangeItemCountSharedLogicSignal*>(&recordOrSignal))
        if (const auto slot = ContractSlotBought(*change)) return ContractSlotItemPrice(engine, *slot);
    return std::nullopt;
}

// Does not look for a price itself: a start or a bought unlock gets the text whether priced or
// not, so the answer means something only after PriceOf has returned none. The empty string
// differs from none: it marks a contract command about which there is nothing to report.
std::optional<std::string> ContractCharges::UnchargeableOf(const rt::Object& recordOrSignal,
                                                           shared::SharedLogicCore&) {
    if (const auto* unlock = dynamic_cast<const S::ContractModule_UnlockSlot*>(&recordOrSignal))
        return unlock->isAdsSlot ? std::string() : std::string("price to charge");
    if (dynamic_cast<const S::ContractModule_StartContract*>(&recordOrSignal)) return "price to charge";
    if (const auto* change = dynamic_cast<const shared::ChangeItemCountSharedLogicSignal*>(&recordOrSignal))
        if (ContractSlotItemChange(*change)) return "price to charge";
    return std::nullopt;
}

bool ContractCharges::StartsNothingOrFree(const GrantCommand& command, shared::SharedLogicCore& engine) {
    const auto* start = dynamic_cast<const S::ContractModule_StartContract*>(command.read.record.get());
    if (!start) return false;
    const auto slot = ContractSlotAt(engine, start->slotId);
    // A negative slot fails in the rules; past the slots or into a busy one they change nothing.
    if (start->slotId >= 0 && (!slot || slot->SlotState != shared::ContractSlotState::Empty)) return true;
    // The initial tutorial starts its own contract with no purchase.
    shared::TutorialModule& tutorials = engine.Module<shared::TutorialModule>();
    // A start is free only if the current tutorial is still available, its definition is the
    // initial one and its ConditionParameter is the very contract being started. Failing any of
    // these returns false, which leaves the start in need of backing.
    const rt::Nullable<std::string>& current = tutorials.CurrentTutorialId();
    if (current.IsNull() || !tutorials.CheckTutorialAvailable(*current)) return false;
    const auto defs = engine.Container()->Resolve<shared::DefsList<shared::TutorialDef>>();
    if (!defs) return false;
    for (const auto& def : *defs)
        if (def && def->Id == current)
            return def->CustomCondition == shared::TutorialConditionType::InitialTutorial &&
                   def->ConditionParameter == start->contractId;
    return false;
}

// A negative id returns false although it names no slot, so it is not waved through here as a
// harmless unlock.
bool ContractCharges::UnlocksNoSlot(const GrantCommand& command, shared::SharedLogicCore& engine) {
    const auto* unlock = dynamic_cast<const S::ContractModule_UnlockSlot*>(command.read.record.get());
    if (!unlock || unlock->slotId < 0) return false;
    const auto slot = ContractSlotAt(engine, unlock->slotId);
    return !slot || !ContractSlotForSale(*slot);
}

}  // namespace fox::peers
