/*
 * Drives the top button of the weapon and body-part screens, from unlocking an item to buying its
 * next level. Conditions choose the state and, on the way, mark the locks and the price that the
 * view shows; the chosen state's process then sets the click action. CheckUpgradeLocks is shared
 * by the unlock and the buying conditions, so a change in its markers affects both. A click on the
 * buying button reads the item again and pays either through the store or with an in-game currency
 * before the level upgrade is requested.
 */
#include "menu/arsenal/flows/UpgradeProcessors.h"

#include <string>
#include <utility>

#include "menu/arsenal/screen/DefWrapper.h"
#include "menu/arsenal/screen/ItemRealCurrencyFakeDef.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/MenuSignals.h"

namespace fox::menu {

namespace {

// CurrencySourceSpent of a level bought.
constexpr std::int32_t SpentOnUpgrade = 4;

}  // namespace

void WeaponUpgradeProcessor::SetupStates() {
    // This state and the next are registered without a process, so entering them sets no click
    // action here.
    AddState(MaxLevelState());
    AddState(_CantUpgradeState);
    AddState(_UnlockWeaponArsenalItemState, [this] { UnlockWeaponBodyPartProcess(CurrentItem()); });
    AddState(_UpgradePreviewArsenalItemState, [this] {
        // The item is read inside the handler, so the signal carries the one current at the click,
        // not the one from when the state was entered.
        ProcessorResult().SetTopButtonAction(
            Guarded([this] { SignalBus->FireSignal(ui::UpgradeItemPreviewClickSignal{CurrentItem()}); }));
    });
    AddState(_UpgradeWeaponArsenalItemState,
             [this] { ProcessorResult().SetTopButtonAction(Guarded([this] { UpgradeWeaponProcess(); })); });
}

void WeaponUpgradeProcessor::SetupTransactions() {
    AddTransaction(_CantUpgradeState, [this] {
        const ItemPtr item = CurrentItem();
        if (!item) return false;
        auto maxLevel = shared::inventory::DefinitionOf<shared::ItemMaxLevelDef>(*item);
        auto unlock = item->GetData<shared::protocol::UnlockData>();
        // An unlocked item with a MaxLevel of 1 has nothing to buy and takes this state; with a
        // MaxLevel of 2 the condition fails. A missing definition or missing UnlockData also gives
        // false.
        return maxLevel && maxLevel->MaxLevel <= 1 && unlock && unlock->IsUnlocked;
    });
    AddTransaction(MaxLevelState(), [this] { return ToMaxLevelStateCondition(CurrentItem()); });
    AddTransaction(_UnlockWeaponArsenalItemState, [this] {
        // The result is ignored because the call is made for its markers. An item held back just
        // by level, currency or cards fails the test below, yet keeps those markers for the view.
        CheckUpgradeLocks(CurrentItem());
        return Has<ui::LockedByFact>();
    });
    AddTransaction(_UpgradePreviewArsenalItemState, [this] {
        if (PreviewedUpgradeProcessItem()) return false;
        // The preview opens whatever the balance; the process screen reports it.
        ArsenalProcessorData()->RemoveData<ui::LockedByCurrency>();
        ArsenalProcessorData()->ClearCache();
        Mark<ui::CanUpgrade>();
        return true;
    });
    AddTransaction(_UpgradeWeaponArsenalItemState, [this] {
        const bool upgradeSelected = ClientData->SelectedUpgradeData && ClientData->SelectedUpgradeData->Item;
        const ItemPtr item = CurrentItem();
        // The order of the operands matters: with a selected upgrade or no item, evaluation stops
        // before CheckUpgradeLocks, and this condition adds no markers.
        return !upgradeSelected && item && CheckUpgradeLocks(item);
    });
}

// Failures are collected in isDirty instead of ending the check at the first one, so the view can
// show several locks together. A locked item with too few cards, for example, gets both
// LockedByFact and LockedByCards. A null item returns false without a marker.
bool WeaponUpgradeProcessor::CheckUpgradeLocks(const ItemPtr& item) {
    if (!item) return false;
    bool isDirty = false;
    if (auto unlock = item->GetData<shared::protocol::UnlockData>(); unlock && !unlock->IsUnlocked) {
        Mark<ui::LockedByFact>();
        isDirty = true;
    }
    IsLockedByLevel(isDirty);
    const DefsPtr target = TargetDefinitions(item);
    CheckCurrencyLock(isDirty, target);

    std::shared_ptr<shared::protocol::Item> cards;
    if (auto inventory =
            ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr) {
        // Cards are stored under the definition id of the item they upgrade, not under its
        // inventory id.
        const auto found = inventory->CardItemsMap.find(shared::inventory::DefIdOf(*item));
        if (found != inventory->CardItemsMap.end()) cards = found->second;
    }
    if (!cards) {
        Mark<ui::LockedByCards>();
        isDirty = true;
    }
    auto count = cards ? cards->GetData<shared::protocol::CurrencyData>() : nullptr;
    auto price = target ? target->Get<shared::ItemUpgradeDef>() : nullptr;
    // With an UpgradePrice of 10, a count of 9 is refused and 10 passes. A missing price counts as
    // 0, but the count itself must exist, so an item without a card entry always ends here.
    if (!count || count->CurrentValue() < (price ? price->UpgradePrice : 0)) {
        Mark<ui::LockedByCards>();
        return false;
    }
    // Enough cards do not outweigh an earlier lock: CanBuyUpgrade is left only when the fact,
    // level and currency checks passed too.
    if (isDirty) return false;
    Mark<ui::CanBuyUpgrade>();
    return true;
}

// Marks the price to show and raises isDirty when the balance is short. It does not reset the
// flag, so failures found by the caller survive; no target or no price leaves it as it was.
void WeaponUpgradeProcessor::CheckCurrencyLock(bool& isDirty, const DefsPtr& target) {
    if (!target) return;
    if (auto iap = target->Get<shared::ItemIapDef>()) {
        const std::string id = iap->IapId.ValueOr(std::string());
        // A store product takes precedence over an in-game price and returns before the balance
        // check, so it cannot add LockedByCurrency. Without a price service the marker holds a
        // default price and an empty currency code.
        Mark<DefWrapper<ItemRealCurrencyFakeDef>>(std::make_shared<ItemRealCurrencyFakeDef>(
            _IAPService ? _IAPService->GetPrice(id) : rt::Decimal(),
            _IAPService ? _IAPService->GetProductCurrencyCode(id) : std::string()));
        return;
    }
    auto price = target->Get<shared::ItemCurrencyDef>();
    if (!price) return;
    Mark<DefWrapper<shared::ItemCurrencyDef>>(price);
    bool enough = true;
    // The callback writes to a local variable by reference, so the handler must answer before
    // FireSignal returns and must not keep the callback. If nobody answers, enough stays true and
    // no lock is added.
    SignalBus->FireSignal(std::make_shared<ui::CheckBuyAbilitySignal>(
        price->Currency.ValueOr(std::string()), price->Cost, [&enough](bool answer) { enough = answer; }));
    if (enough) return;
    isDirty = true;
    // This marker carries the id of the currency that is short, so it is filled here and added
    // directly.
    auto lock = std::make_shared<ui::LockedByCurrency>();
    lock->CurrencyId = price->Currency.ValueOr(std::string());
    ArsenalProcessorData()->Add(lock);
}

// Everything is read again at the click. An item without level data, or one with no next level,
// ends the method before any signal is fired.
void WeaponUpgradeProcessor::UpgradeWeaponProcess() {
    const ItemPtr item = CurrentItem();
    auto level = item ? item->GetData<shared::protocol::LevelData>() : nullptr;
    if (!level) return;
    const DefsPtr next = NextLevelDefinitions(*ClientData, *item);
    if (!next) return;
    // LevelData holds the level already reached, so an item at level 3 is reported as bought to
    // level 4.
    const std::int32_t target = level->Level + 1;
    const std::string defId = shared::inventory::DefIdOf(*item);
    auto price = next->Get<shared::ItemCurrencyDef>();
    const std::string currency = price ? price->Currency.ValueOr(std::string()) : std::string();
    const std::int32_t cost = price ? price->Cost : 0;
    // The purchase step is handed on as a callback, so it captures its values by copy and stays
    // tied to this item if the selection changes. It reports the spending, then the changed item,
    // and requests the upgrade last. For a store product without an ItemCurrencyDef, the spending
    // carries an empty currency and a cost of 0.
    auto buy = Guarded([this, item, defId, currency, cost, target] {
        SignalBus->FireSignal(ui::CurrencySpentLocalSignal(currency, SpentOnUpgrade, defId, cost, target));
        SignalBus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>(defId));
        auto upgrade = std::make_shared<shared::UpgradeItemLevelSharedLogicSignal>();
        upgrade->ItemId = item->GetData<shared::protocol::IdIntData>();
        SignalBus->FireSignal(upgrade);
    });
    // A level sold for real money is bought as the button shows it: through the store.
    if (auto iap = next->Get<shared::ItemIapDef>()) {
        auto name = shared::inventory::DefinitionOf<shared::ItemNameDef>(*item);
        ui::TryBuyIapRequestSignal request;
        request.PackId = name ? name->Name.ValueOr(std::string()) : std::string();
        request.IapId = iap->IapId.ValueOr(std::string());
        request.SuccessAction = std::move(buy);
        SignalBus->FireSignal(request);
        return;
    }
    // With neither a store product nor a currency price there is no way to pay, so the click does
    // nothing.
    if (!price) return;
    TryBuy(currency, cost, item, std::move(buy));
}

// Redirects the inherited checks and purchase to the previewed body part; null when there is none,
// which the conditions of the base class test for.
ArsenalProcessor::ItemPtr BodyPartUpgradeProcessor::CurrentItem() const {
    return ClientData->PreviewedBodyPartData ? ClientData->PreviewedBodyPartData->Item : nullptr;
}

}  // namespace fox::menu
