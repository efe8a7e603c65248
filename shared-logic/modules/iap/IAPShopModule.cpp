/*
 * Turns a purchase command into signals on the bus: a count change for the bought id, a second one
 * for the currency its definition names, and an unlock when the item is a weapon or equipment.
 * Counts are requested through those signals, not written to the inventory here. IAPPackBought
 * stays empty until OnInjected has run, and a purchase before that raises no event.
 */
#include "shared-logic/modules/iap/IAPShopModule.h"

#include <algorithm>
#include <vector>

#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"

namespace fox::shared {

void IAPShopModule::OnInjected() {
    IAPPackBought.emplace(ScheduledActionCaller());
}

std::int32_t IAPShopModule::PurchaseIndex() const {
    if (!State) throw rt::NullReferenceException();
    return State->PurchaseIndex;
}

void IAPShopModule::ChangeCount(const rt::Nullable<std::string>& id, std::int32_t amount) {
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<ChangeItemCountSharedLogicSignal>(id, amount));
}

void IAPShopModule::PurchaseIAP(const rt::Nullable<std::string>& id,
                                const std::shared_ptr<StorePurchaseReceipt>&) {
    // Checked before the first signal, so a missing dependency ends the command with nothing
    // changed.
    if (!State || !_ItemsModule || !_InventoryModule) throw rt::NullReferenceException();
    const std::string text = id.ValueOr(std::string());
    Log("Try purchase: " + text);
    if (IAPPackBought) IAPPackBought->Schedule(text);
    ChangeCount(id, 1);

    if (id) {
        if (const auto* records = _ItemsModule->ItemDefinitionDatas.TryGetValue(*id); records && *records) {
            if (auto currency = (*records)->Get<ItemCurrencyDef>())
                ChangeCount(currency->Currency, currency->Cost);
            else
                Log("Cant find currencyDef for: " + text);
        }
    }

    // Looked up after the count changes, so an entry added while they were handled is found too.
    const auto& items = _InventoryModule->Inventory()->ItemsMap;
    const auto found = id ? items.find(*id) : items.end();
    if (found != items.end() && found->second) {
        Log("Unlock item with id " + text);
        const std::shared_ptr<ItemGroupDef> group = inventory::GroupDefOf(*found->second);
        if (group) {
            const std::vector<std::string>& parts = group->GroupArray();
            // Parts {"Weapon", "A"} and {"A", "Equipment"} both pass, but {"A", "Weapon"} does
            // not: a weapon counts only in first place.
            const bool weapon = !parts.empty() && parts.front() == "Weapon";
            const bool equipment = std::find(parts.begin(), parts.end(), "Equipment") != parts.end();
            if (weapon || equipment)
                if (_SignalBus) _SignalBus->FireSignal(std::make_shared<UnlockItemSharedLogicSignal>(*id));
        }
    } else {
        Log("Cant unlock item with id " + text);
    }

    // A null or unknown id is counted too.
    State->PurchaseIndex += 1;
}

template const rt::Type& calls::ModuleClass<IAPShopModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::IAPShopModule)
