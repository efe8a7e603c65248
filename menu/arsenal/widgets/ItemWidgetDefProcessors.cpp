/*
 * Fills arsenal cards from item data: the item is found in the shared inventory, then its rarity,
 * count, price, level, icon and click go into the card's views. The base Process fixes the order
 * of steps, and subclasses change single answers through virtual methods, such as which item is
 * previewed. Card counts come back from the view helpers as text, are parsed to numbers and then
 * choose the state names of the card. Store prices, icon renders and clicks arrive later, so they
 * check a life token before they touch the processor.
 */
#include "menu/arsenal/widgets/ItemWidgetDefProcessors.h"

#include <string>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "core/ui/StatesContainer.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "menu/arsenal/widgets/ItemWidgetController.h"
#include "menu/purchases/PurchaseSignals.h"
#include "runtime/Decimal.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/definitions/records/ItemRPDef.h"
#include "shared-logic/definitions/records/ItemRarityDef.h"
#include "shared-logic/definitions/records/ItemReferenceDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/WidgetViews.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

namespace {

// Compared by content with the item's currency id; a match sends ProcessPrice to the store branch,
// so no currency icon is looked up in the inventory.
constexpr const char* kRealCurrency = "CURRENCY_REAL";

// Turns a text written by the view helpers back into a number. std::stoi reads leading digits and
// ignores the rest, so "12/30" gives 12, while "x5" or a number too large for int throws and ends
// as no value.
std::optional<std::int32_t> CountOfText(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        // No value is kept apart from zero here; the callers turn it into 0 only when they compare
        // the two counts.
        return std::nullopt;
    }
}

// A null item, an item without DefIdData and an unset id all give the same empty text, so callers
// need no check of their own.
std::string DefIdText(const shared::protocol::Item* item) {
    auto id = item ? item->GetData<shared::protocol::DefIdData>() : nullptr;
    return id ? id->Id.ValueOr(std::string()) : std::string();
}

// An item without level data counts as level 0, which is below any positive maximum.
std::int32_t LevelOf(const shared::protocol::Item& item) {
    auto level = item.GetData<shared::protocol::LevelData>();
    return level ? level->Level : 0;
}

// Without a max level definition the maximum is 0, so the strict comparison in CardsProgressActive
// fails for an item at level 0.
std::int32_t MaxLevelOf(const shared::protocol::Item& item) {
    auto max = ItemDefinition<shared::ItemMaxLevelDef>(&item);
    return max ? max->MaxLevel : 0;
}

std::int32_t UpgradePriceOf(const shared::protocol::Item& item) {
    auto upgrade = ItemDefinition<shared::ItemUpgradeDef>(&item);
    return upgrade ? upgrade->UpgradePrice : 0;
}

// Compares numeric ids, not objects, so two instances of one item match. A null item or a missing
// id on either side gives false, even when both sides lack one.
bool SameItemId(const shared::protocol::Item* a, const shared::protocol::Item* b) {
    auto idA = a ? a->GetData<shared::protocol::IdIntData>() : nullptr;
    auto idB = b ? b->GetData<shared::protocol::IdIntData>() : nullptr;
    return idA && idB && idA->Id == idB->Id;
}

// Progress counts while the item has cards to gather below its last level (the weapon's own rule
// also at it).
bool CardsProgressActive(const shared::protocol::Item* item, bool atLastLevelToo) {
    // An upgrade price below 1 means there are no cards to gather, so progress is off whatever the
    // level.
    if (!item || !ItemDefinition<shared::ItemUpgradeDef>(item) || UpgradePriceOf(*item) < 1) return false;
    // At level 10 of 10 the strict test gives false and the inclusive one true; at level 9 of 10
    // both give true.
    return atLastLevelToo ? LevelOf(*item) <= MaxLevelOf(*item) : LevelOf(*item) < MaxLevelOf(*item);
}

// The price as the store gives it: no currency picture, the container's text.
void ShowStorePrice(core::ViewsContainer* lockView, const purchases::IAPPriceContainer& price) {
    if (!lockView) return;
    const std::string text = price.ToString();
    // The price text already carries its currency, so the pictures are switched off; ProcessPrice
    // switches them on again when the same card later shows an item with an in-game currency.
    for (auto* image : lockView->GetViews<ui::CurrencyImageView>())
        if (auto* object = image->gameObject()) object->SetActive(false);
    for (auto* count : lockView->GetViews<ui::CurrencyCountTextView>()) count->set_Text(text);
}

}  // namespace

// Runs again for each group the card is given, so the steps write both the on and the off case of
// a view rather than count on a fresh card. Nothing in the view is touched until the group and its
// inventory item are found.
void ItemWidgetDefProcessor::Process(const std::shared_ptr<ItemDefGroup>& defGroup) {
    if (!defGroup) {
        core::ConsoleLog::LogError("ItemDefGroup is null for processed item");
        return;
    }
    const auto& inventory =
        ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
    const std::string name =
        defGroup->NameDef ? defGroup->NameDef->Name.ValueOr(std::string()) : std::string();
    // Stays null both when there is no inventory and when the name is not in it; the check below
    // handles the two alike. Past that check the inventory is known to exist, which is why it is
    // dereferenced freely from there on.
    ItemPtr inventoryItem;
    if (inventory)
        if (const auto found = inventory->ItemsMap.find(name); found != inventory->ItemsMap.end())
            inventoryItem = found->second;
    // A group the inventory does not hold is a fault of the list that made it: the card stays as it was.
    if (!inventoryItem) {
        core::ConsoleLog::LogError("ItemDefGroup " + name + " is not an item of the inventory");
        return;
    }
    auto* view = View();

    // Virtual: an upgrade card gets the equip entry of the previewed weapon here, not one of its
    // own.
    const EquipPtr itemEquip = GetEquipItem(inventoryItem);
    // Left without a value when the selected set has no entry for the item. That differs from an
    // empty list, and ProcessRP then receives a null pointer.
    std::optional<matchnet::protocol::ItemList> upgrades;
    if (itemEquip)
        upgrades = matchnet::protocol::InventoryUtils::GetUpgradesIncludeDefault(*inventory, *inventoryItem,
                                                                                 itemEquip.get(), nullptr);
    const ItemPtr cardItem =
        matchnet::protocol::InventoryUtils::GetCardItemForItem(*inventory, DefIdText(inventoryItem.get()));

    ui::ViewExtensions::ProcessRarity(view, ItemDefinition<shared::ItemRarityDef>(inventoryItem.get()).get());
    ProcessCount(inventoryItem);
    ProcessSelectionFrame(inventoryItem);
    ProcessEquip(itemEquip, inventoryItem);

    // The two locks are separate answers: isLocked comes from the item's unlock data,
    // isLockedByLevel from the client's experience. An item can have one without the other.
    const bool isLocked = IsViewLocked(inventoryItem);
    // Starts at 0 because IsLockedByClientLevel leaves it untouched when it has no experience data
    // to check against.
    std::int32_t lockedLevel = 0;
    const bool isLockedByLevel = IsLockedByClientLevel(inventoryItem, lockedLevel);
    const bool isSet = ItemGroupHas(inventoryItem.get(), "Sets");
    // A set is shown without upgrades and without the level lock. Other items pass the lock on
    // only when both the unlock data and the client level say so.
    ui::ViewExtensions::ProcessRP(view, ItemDefinition<shared::ItemRPDef>(inventoryItem.get()).get(),
                                  isSet || !upgrades ? nullptr : &*upgrades,
                                  isLocked && isLockedByLevel && !isSet);
    ProcessItemName(defGroup->VisualNameDef.get());

    // Filled from the texts that the cards step writes, so that step has to run before the
    // comparison below.
    std::optional<std::int32_t> current, needed;
    ProcessCardsAndProgress(inventoryItem, cardItem, isLocked, IsProgressActive(inventoryItem), current,
                            needed);
    // With 3 of 5 cards this is false. When progress does not apply and both counts are missing it
    // becomes 0 >= 0, so the item counts as having enough.
    const bool isEnough = current.value_or(0) >= needed.value_or(0);

    // The level lock outranks the cards: an item with 10 of 5 cards still takes LockedByLevel
    // while the client's level is too low.
    const std::string lockState =
        isLockedByLevel ? LockedByLevel : (isEnough ? ReadyForUnlock() : IsNotEnoughForLockState());
    auto* lockView = view ? view->GetView<ui::LockView>() : nullptr;
    // The level number is filled from inside the state callback, because it lives in the container
    // of the state that was made active.
    if (lockView)
        if (auto* states = lockView->GetView<core::StatesContainer>())
            states->SetState(lockState, [this, isLocked, lockedLevel](core::ViewsContainer* active) {
                ProcessLevelView(active, isLocked, lockedLevel);
            });
    ProcessPrice(inventoryItem);
    ProcessLevel(inventoryItem, ItemDefinition<shared::ItemMaxLevelDef>(inventoryItem.get()).get(), false);
    // This container follows isLocked, while the lock view above follows the level lock and the
    // cards, so the two can stand in different states at once.
    if (auto* data = view ? view->GetView<ui::ItemWidgetDataView>() : nullptr)
        if (auto* states = data->GetView<core::StatesContainer>())
            states->SetState(isLocked ? std::string()
                                      : (isEnough ? ReadyForUnlock() : IsNotEnoughGlobalState()));
    // The lock fades in or out only once the render has ended. The callback takes this without a
    // token of its own, since ProcessIconRender wraps it in the check.
    ProcessIconRender(inventoryItem, [this, inventoryItem] { ProcessLock(inventoryItem); });

    // The click keeps its own pointer to the item, so it reports the item of this Process call. A
    // later call replaces the listener and with it the item.
    SetClick([this, alive = AliveToken(), inventoryItem] {
        if (alive.expired()) return;
        const std::string clicked = DefIdText(inventoryItem.get());
        // Read before the first signal goes out, so a handler that changes the preview cannot
        // change which card is reported as the previous one.
        const auto previewed = GetPreviewedItem();
        SignalBus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>(clicked));
        // With B previewed and A clicked, A is signalled first and then B. When the clicked card
        // is already the previewed one, a single signal goes out.
        if (previewed) {
            const std::string previous = DefIdText(previewed.get());
            if (previous != clicked)
                SignalBus->FireSignal(std::make_shared<ui::ItemStateChangedSignal>(previous));
        }
        // Sent last, after the cards were told of the change; the subclass decides through
        // GetClickSignal what the click means.
        FireClick(GetClickSignal(inventoryItem));
    });
}

// Without a currency id the method returns at once and leaves the price views as they were. Real
// money goes through the store and anything else through an inventory lookup.
void ItemWidgetDefProcessor::ProcessPrice(const ItemPtr& item) {
    auto currency = ItemDefinition<shared::ItemCurrencyDef>(item.get());
    const std::string currencyId = currency ? currency->Currency.ValueOr(std::string()) : std::string();
    if (currencyId.empty()) return;
    auto* view = View();
    auto* lockView = view ? view->GetView<ui::LockView>() : nullptr;
    if (currencyId == kRealCurrency) {
        // Shows the cost from the definition right away, so the card has a price while the store
        // has not answered. If no answer comes, this text stays.
        ShowStorePrice(lockView, purchases::IAPPriceContainer{rt::Decimal(currency->Cost), "USD"});
        auto iap = ItemDefinition<shared::ItemIapDef>(item.get());
        // The answer can come after the card has moved on, so the callback holds the view through
        // a reference of the engine and not as a raw pointer.
        engine::Ref<core::ViewsContainer> target(lockView);
        SignalBus->FireSignal(std::make_shared<purchases::PriceRequestSignal>(
            iap ? iap->IapId.ValueOr(std::string()) : std::string(),
            [alive = AliveToken(), target](const purchases::IAPPriceContainer& price) {
                if (!alive.expired()) ShowStorePrice(target.get(), price);
            }));
        return;
    }
    // Tested only after the store branch, where a null lock view is accepted: the request still
    // goes out, and ShowStorePrice returns on null.
    if (!lockView) return;
    const auto& inventory = ClientData->InventorySharedData->Inventory;
    // A currency is itself an item of the inventory, found by its id; its icon definition supplies
    // the picture. An unknown currency still shows the cost.
    const auto found = inventory->ItemsMap.find(currencyId);
    auto icon = found != inventory->ItemsMap.end() ? ItemDefinition<shared::ItemIconDef>(found->second.get())
                                                   : nullptr;
    for (auto* image : lockView->GetViews<ui::CurrencyImageView>()) {
        // Needed because an earlier real-money item on the same card may have switched the
        // pictures off.
        if (auto* object = image->gameObject()) object->SetActive(true);
        if (image->Image())
            image->Image()->set_sprite(
                ui::ViewExtensions::LoadIcon(icon ? icon->IconPath.ValueOr(std::string()) : std::string()));
    }
    for (auto* count : lockView->GetViews<ui::CurrencyCountTextView>())
        count->set_Text(std::to_string(currency->Cost));
}

ItemWidgetProcessorBase::EquipPtr ItemWidgetDefProcessor::GetEquipItem(const ItemPtr& item) {
    return SelectedSetItemEquip(*ClientData, item.get());
}

// Called for the active state of the lock view. The number is written even when it is hidden, so
// hiding depends on isLocked alone.
void ItemWidgetDefProcessor::ProcessLevelView(core::ViewsContainer* view, bool isLocked,
                                              std::int32_t lockedLevel) {
    if (!view) return;
    for (auto* number : view->GetViews<ui::LevelNumberView>()) {
        if (auto* object = number->gameObject()) object->SetActive(isLocked);
        number->set_Text(std::to_string(lockedLevel));
    }
}

// The helper writes the card's texts and hands them back, and the numbers are parsed from those
// same texts, so the state chosen later agrees with what the player reads.
void ItemWidgetDefProcessor::ProcessCardsAndProgress(const ItemPtr& inventoryItem, const ItemPtr& cardItem,
                                                     bool isLocked, bool isProgressActive,
                                                     std::optional<std::int32_t>& currentCount,
                                                     std::optional<std::int32_t>& unlockCount) {
    std::string current, unlock;
    ui::ViewExtensions::ProcessCardsProgress(View(), *inventoryItem, cardItem.get(),
                                             ClientDefinitionsLookup(ClientData), isLocked, isProgressActive,
                                             current, unlock);
    currentCount = CountOfText(current);
    unlockCount = CountOfText(unlock);
}

// Compares the composite data of the two items, unlike the body part and upgrade cards, which
// compare numeric ids. Nothing previewed means not selected.
bool StandardItemWidgetDefProcessor::IsViewSelected(const ItemPtr& item) {
    const auto previewed = GetPreviewedItem();
    return previewed && item && shared::protocol::CompositeData::AreEqual(previewed.get(), item.get());
}

// The strict rule: at its last level an item no longer counts cards. WeaponItemWidgetDefProcessor
// replaces it with the inclusive one.
bool StandardItemWidgetDefProcessor::IsProgressActive(const ItemPtr& item) {
    return CardsProgressActive(item.get(), false);
}

bool StandardItemWidgetDefProcessor::IsItemEquipped(const EquipPtr& itemEquip, const ItemPtr&) {
    return itemEquip && itemEquip->IsEquipped;
}

bool WeaponItemWidgetDefProcessor::IsProgressActive(const ItemPtr& item) {
    return CardsProgressActive(item.get(), true);
}

// A body part card sends its own signal; the base method would send the slot signal for helmet,
// body or legs instead.
ItemWidgetProcessorBase::ClickSignal BodyPartWidgetDefProcessor::GetClickSignal(const ItemPtr& item) {
    return [item](core::SignalBus& bus) { bus.FireSignal(BodyPartClickSignal{item}); };
}

// Body parts have a preview of their own. The click in Process uses this override too, so the
// previous card it signals is a body part.
ItemWidgetProcessorBase::ItemPtr BodyPartWidgetDefProcessor::GetPreviewedItem() {
    return ClientData->PreviewedBodyPartData ? ClientData->PreviewedBodyPartData->Item : nullptr;
}

bool BodyPartWidgetDefProcessor::IsViewSelected(const ItemPtr& item) {
    return SameItemId(GetPreviewedItem().get(), item.get());
}

bool BodyPartWidgetDefProcessor::IsProgressActive(const ItemPtr& item) {
    return CardsProgressActive(item.get(), true);
}

bool BodyPartWidgetDefProcessor::IsItemEquipped(const EquipPtr& itemEquip, const ItemPtr&) {
    return itemEquip && itemEquip->IsEquipped;
}

// Returns the selected upgrade, not the weapon. Code in this class that needs the weapon must call
// the base method by its qualified name.
ItemWidgetProcessorBase::ItemPtr UpgradeWidgetDefProcessor::GetPreviewedItem() {
    return ClientData->SelectedUpgradeData ? ClientData->SelectedUpgradeData->Item : nullptr;
}

bool UpgradeWidgetDefProcessor::IsViewSelected(const ItemPtr& item) {
    return SameItemId(GetPreviewedItem().get(), item.get());
}

// The card's own item is ignored, since an upgrade is installed on a weapon: the entry asked for
// is that of the previewed weapon. The qualified call matters, as the override would return the
// selected upgrade.
ItemWidgetProcessorBase::EquipPtr UpgradeWidgetDefProcessor::GetEquipItem(const ItemPtr&) {
    return SelectedSetItemEquip(*ClientData, ItemWidgetProcessorBase::GetPreviewedItem().get());
}

// Tests the upgrade against the weapon's entry from GetEquipItem, so the IsEquipped mark of that
// entry plays no part.
bool UpgradeWidgetDefProcessor::IsItemEquipped(const EquipPtr& itemEquip, const ItemPtr& item) {
    return IsUpgradeInstalled(itemEquip.get(), item.get());
}

// Depends on the pair of upgrade and previewed weapon, so the same upgrade can answer differently
// after another weapon is previewed.
bool UpgradeWidgetDefProcessor::IsProgressActive(const ItemPtr& item) {
    return IsUpgradeUnlockedFor(item.get(), ItemWidgetProcessorBase::GetPreviewedItem().get());
}

// Follows the upgrade's reference to its card item. Null comes back when the reference, the
// inventory or the card is missing, and both callers accept that.
ItemWidgetProcessorBase::ItemPtr UpgradeWidgetDefProcessor::CardItemOf(const ItemPtr& upgrade) const {
    auto reference = ItemDefinition<shared::ItemReferenceDef>(upgrade.get());
    const auto& inventory =
        ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
    if (!reference || !inventory) return nullptr;
    const auto found = inventory->CardItemsMap.find(reference->Reference.ValueOr(std::string()));
    return found == inventory->CardItemsMap.end() ? nullptr : found->second;
}

// Shows the cards owned for the upgrade instead of an amount of the item itself. A missing card
// item counts as 0, and the canvas stays visible, unlike the base method, which fades it out when
// there is no amount.
void UpgradeWidgetDefProcessor::ProcessCount(const ItemPtr& item) {
    auto* view = View();
    if (!view) return;
    auto cards = CardItemOf(item);
    auto currency = cards ? cards->GetData<shared::protocol::CurrencyData>() : nullptr;
    const std::int32_t count = currency ? currency->CurrentValue() : 0;
    if (auto* canvas = view->GetView<ui::ItemCountCanvasView>())
        canvas->SetActive(true, ui::ViewExtensions::kFadeDuration);
    if (auto* data = view->GetView<ui::ItemWidgetDataView>())
        if (auto* image = data->GetView<ui::CurrencyImageView>(); image && image->gameObject())
            image->gameObject()->SetActive(false);
    // 0 is written as "-", and 3 as "x3".
    if (auto* text = view->GetView<ui::ItemCountStandardTextView>())
        text->set_Text(count == 0 ? std::string("-") : "x" + std::to_string(count));
}

// Leaves the card item passed by Process unused and takes the one from CardItemOf, so the progress
// and the count on the card speak of the same cards.
void UpgradeWidgetDefProcessor::ProcessCardsAndProgress(const ItemPtr& inventoryItem, const ItemPtr&,
                                                        bool isLocked, bool isProgressActive,
                                                        std::optional<std::int32_t>& currentCount,
                                                        std::optional<std::int32_t>& unlockCount) {
    std::string current, unlock;
    ui::ViewExtensions::ProcessUpgradeCardsProgress(View(), *inventoryItem, CardItemOf(inventoryItem).get(),
                                                    ClientDefinitionsLookup(ClientData), isLocked,
                                                    isProgressActive, current, unlock);
    currentCount = CountOfText(current);
    unlockCount = CountOfText(unlock);
}

// Upgrades show no level, so the numbers and the canvas are switched off. This must be done
// actively, as the view's objects may be on when the card is filled.
void UpgradeWidgetDefProcessor::ProcessLevel(const ItemPtr&, const shared::ItemMaxLevelDef*, bool) {
    auto* view = View();
    if (!view) return;
    for (auto* number : view->GetViews<ui::LevelNumberView>())
        if (auto* object = number->gameObject()) object->SetActive(false);
    if (auto* canvas = view->GetView<ui::ItemLevelCanvasView>(); canvas && canvas->gameObject())
        canvas->gameObject()->SetActive(false);
}

ItemWidgetProcessorBase::ClickSignal UpgradeWidgetDefProcessor::GetClickSignal(const ItemPtr& item) {
    return [item](core::SignalBus& bus) { bus.FireSignal(ui::UpgradeClickSignal{item}); };
}

// Works like the group version but is handed the item directly. It sets no price, no lock view
// state and no selection frame, and its click sends no state change signals.
void ItemWidgetItemProcessor::Process(const std::shared_ptr<shared::protocol::Item>& item) {
    if (!item) return;
    auto* view = View();
    const auto& inventory =
        ClientData->InventorySharedData ? ClientData->InventorySharedData->Inventory : nullptr;
    const EquipPtr itemEquip = SelectedSetItemEquip(*ClientData, item.get());
    std::optional<matchnet::protocol::ItemList> upgrades;
    if (itemEquip && inventory)
        upgrades = matchnet::protocol::InventoryUtils::GetUpgradesIncludeDefault(*inventory, *item,
                                                                                 itemEquip.get(), nullptr);
    const ItemPtr cardItem =
        inventory ? matchnet::protocol::InventoryUtils::GetCardItemForItem(*inventory, DefIdText(item.get()))
                  : nullptr;

    ProcessEquip(itemEquip, item);
    const bool isLocked = IsViewLocked(item);
    ui::ViewExtensions::ProcessRP(view, ItemDefinition<shared::ItemRPDef>(item.get()).get(),
                                  upgrades ? &*upgrades : nullptr, isLocked);
    std::string current, needed;
    // Progress is passed as active without asking IsProgressActive, so the item's level does not
    // switch it off here.
    ui::ViewExtensions::ProcessCardsProgress(view, *item, cardItem.get(), ClientDefinitionsLookup(ClientData),
                                             isLocked, true, current, needed);
    // Missing counts become 0 on both sides, so an item without any card texts counts as having
    // enough.
    const bool isEnough = CountOfText(current).value_or(0) >= CountOfText(needed).value_or(0);
    ProcessLevel(item, ItemDefinition<shared::ItemMaxLevelDef>(item.get()).get(), false);
    ProcessItemName(ItemDefinition<shared::ItemVisualNameDef>(item.get()).get());
    // An empty callback: nothing on this card waits for the render to end.
    ProcessIconRender(item, {});
    ProcessCount(item);
    ui::ViewExtensions::ProcessRarity(view, ItemDefinition<shared::ItemRarityDef>(item.get()).get());
    // Consumables are treated like locked items here, whatever their card counts say.
    if (auto* data = view ? view->GetView<ui::ItemWidgetDataView>() : nullptr)
        if (auto* states = data->GetView<core::StatesContainer>())
            states->SetState(isLocked || ItemGroupHas(item.get(), "Consumable")
                                 ? std::string()
                                 : (isEnough ? std::string("ReadyForUnlock") : std::string("Locked")));
    // The token is tested before FireClick, because the button can outlive the processor that set
    // the listener.
    SetClick([this, alive = AliveToken(), item] {
        if (!alive.expired()) FireClick(GetClickSignal(item));
    });
}

bool ItemWidgetItemProcessor::IsViewSelected(const ItemPtr& item) {
    const auto previewed = GetPreviewedItem();
    return previewed && item && shared::protocol::CompositeData::AreEqual(previewed.get(), item.get());
}

}  // namespace fox::menu
