/*
 * Fills two item pop-ups from the signal that opens them: a purchase confirmation and a preview of
 * a case's contents. Both find the player's inventory through the client data, read an item's
 * properties with DefinitionOf and share the icon helpers, which use a library sprite when no
 * model picture can be made. The confirmation is refilled on each SetParameters, while the preview
 * takes its contents once and keeps the borrowed cards until OnDestroy gives them back.
 */
#include "menu/notifications/ItemPopups.h"

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/libraries/IconLibraries.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "menu/arsenal/widgets/IconRenderer.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/ItemRPDef.h"
#include "shared-logic/definitions/records/ItemRarityDef.h"
#include "shared-logic/definitions/records/ItemShopGroupDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "ui/signals/ClickSignals.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

// Instantiate copies a component: one that cannot be copied would lose its parts.
static_assert(std::is_copy_constructible_v<BuyItemPopup>, "made by copying its template");
static_assert(std::is_copy_constructible_v<CasePreviewPopupController>, "made by copying its template");

namespace {

using shared::inventory::DefinitionOf;
using ItemPtr = std::shared_ptr<shared::protocol::Item>;

// The icon library's sprite of an icon path in a size; none for no path or no sprite.
engine::Sprite* ItemPopupIcon(const std::string& iconPath, core::IconSizeType size) {
    if (iconPath.empty()) return nullptr;
    const std::string path = core::IconLibraries::Instance().GetIcon(iconPath, size);
    return path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path);
}

// A null item, an item without an icon definition and a definition without a path all give an
// empty string, which ItemPopupIcon turns into no sprite.
std::string ItemPopupIconPath(const shared::protocol::Item* item) {
    auto icon = item ? DefinitionOf<shared::ItemIconDef>(*item) : nullptr;
    return icon ? icon->IconPath.ValueOr(std::string()) : std::string();
}

std::string ItemPopupVisualName(const shared::protocol::Item& item) {
    auto name = DefinitionOf<shared::ItemVisualNameDef>(item);
    return name ? name->Name.ValueOr(std::string()) : std::string();
}

// The card shows the item's model picture; when none can be made, this sprite in the state "Other".
void ItemPopupRenderIcon(const ItemPtr& item, core::SignalBus* bus,
                         const matchnet::ClientContextDataGroup* data, ui::ItemWidgetView* card,
                         const std::function<engine::Sprite*()>& fallback) {
    if (!card) return;
    if (bus && data && IconRenderer::RenderIcon(item, *bus, *data, card, {})) return;
    // The fallback is a function so that its sprite is loaded only when it is needed. It runs
    // before this helper returns, which is why callers can capture their locals by reference.
    if (auto* icon = card->GetView<ui::ItemIconStatesContainer>()) icon->SetIcon(fallback(), "Other");
}

// The returned pointer is borrowed: the inventory still belongs to the client data, so it is
// looked up anew for each fill and not stored.
const shared::protocol::Inventory* ItemPopupInventory(const matchnet::ClientContextDataGroup* data) {
    return data && data->InventorySharedData ? data->InventorySharedData->Inventory.get() : nullptr;
}

void ItemPopupSetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* view = text.get()) view->set_text(value);
}

}  // namespace

// ---- the buy confirmation ----

void BuyItemPopup::SetParameters(const ui::GlobalNotification::GlobalNotificationSignal& request) {
    InjectFromGlobalContainer();
    _Item = request.Item.Item;
    _Price = request.Item.Price;
    _Count = request.Item.Count;
    // A request without an item leaves the texts and the card as they were, though the three
    // fields above already hold its values.
    if (!_Item) return;
    const shared::protocol::Inventory* inventory = ItemPopupInventory(ClientData.get());
    const std::string name = ItemPopupVisualName(*_Item);
    const auto shopGroup = DefinitionOf<shared::ItemShopGroupDef>(*_Item);
    ui::ViewExtensions::ProcessItemHeader(_ItemWidgetView.get(), name);
    // An item with a shop group shows no count; without one, a count of 5 shows as "5".
    ItemPopupSetText(_CountText, shopGroup ? std::string() : std::to_string(_Count));
    ItemPopupSetText(_PriceText, std::to_string(_Price));
    ItemPopupSetText(_NameText, name);

    const auto currency = DefinitionOf<shared::ItemCurrencyDef>(*_Item);
    // An item that names no currency is shown with the default one.
    const std::string currencyId =
        currency && currency->Currency ? *currency->Currency : std::string(kDefaultCurrency);
    // The price icon comes from the inventory's own item for that currency; without an inventory
    // or such an item there is no icon path and the price icon ends up null.
    const ItemPtr currencyItem =
        inventory ? shared::inventory::FirstWithDefId(*inventory, currencyId) : nullptr;
    const std::string currencyIcon = ItemPopupIconPath(currencyItem.get());
    engine::Sprite* priceIcon = ItemPopupIcon(currencyIcon, core::IconSizeType::Default);
    // True when no preview picture is given, be it a missing shop group, a missing path or an
    // empty one.
    const bool itemIcon =
        !shopGroup || !shopGroup->PreviewPicturePath || shopGroup->PreviewPicturePath->empty();

    // A pack shows the first of its contents the player's inventory knows.
    std::vector<ItemPtr> contents;
    if (const auto pack = DefinitionOf<shared::ItemPackDef>(*_Item); pack && pack->Content)
        for (const auto& entry : *pack->Content) {
            const std::string key = entry && entry->Key ? *entry->Key : std::string();
            ItemPtr found = inventory ? shared::inventory::FindByName(*inventory, key) : nullptr;
            // Unknown entries are logged and passed over: if a pack holds A, B and C and the
            // inventory lacks A, the card shows B.
            if (found)
                contents.push_back(std::move(found));
            else
                core::ConsoleLog::LogError("There is no item in inventory with key " + key);
        }
    // This must stay below the reads above: the name, count, price and currency are those of the
    // pack, and only the picture follows its content. If nothing was found, the pack itself stays
    // the item. The swapped _Item remains until the next request.
    if (!contents.empty()) _Item = contents.front();

    const std::string preview =
        shopGroup ? shopGroup->PreviewPicturePath.ValueOr(std::string()) : std::string();
    ItemPopupRenderIcon(_Item, _SignalBus.get(), ClientData.get(), _ItemWidgetView.get(), [&] {
        return itemIcon ? ItemPopupIcon(currencyIcon, core::IconSizeType::Item)
                        : ItemPopupIcon(preview, core::IconSizeType::Default);
    });
    // Set even when null, so the icon of an earlier request does not linger.
    if (engine::Image* ico = _Ico.get()) ico->set_sprite(priceIcon);
}

// ---- the case preview ----

void CasePreviewPopupController::Created() {
    // Both Awake and SetParameters come through here; the flag keeps the accept handler from being
    // subscribed twice.
    if (created_) return;
    created_ = true;
    InjectFromGlobalContainer();
    if (_SignalBus)
        _SignalBus->Subscribe<ui::GlobalNotificationAcceptSignal>(
            [](const ui::GlobalNotificationAcceptSignal&) { core::ConsoleLog::Log("OnAccept click"); }, this);
}

void CasePreviewPopupController::SetParameters(
    const ui::GlobalNotification::GlobalNotificationSignal& request) {
    Created();
    // Only the first pool data received is taken. Later calls skip the fill, so they add no
    // duplicate cards, and at most reset the scroll position.
    if (!_ItemsPoolData) {
        _ItemsPoolData = request.ItemPoolData;
        Fill();
    }
    // Eight cards put the list at position 1, its top; with seven or fewer the position is left
    // alone.
    if (_PooledItems.size() > kVisibleCards)
        if (engine::ScrollRect* scroll = _ScrollRect.get()) scroll->set_verticalNormalizedPosition(1.0f);
}

void CasePreviewPopupController::Fill() {
    const shared::protocol::Inventory* inventory = ItemPopupInventory(_ClientData.get());
    if (!_ItemsPoolData || !inventory) return;
    struct Entry {
        ItemPtr item;
        ui::GlobalNotification::MinMaxCountContainer count;
        float order = 0;
    };
    std::vector<Entry> entries;
    for (const auto& [id, count] : _ItemsPoolData->TargetItemNames) {
        const auto found = inventory->ItemsMap.find(id);
        // Names that the inventory lacks or maps to null get no card, so there may be fewer cards
        // than names.
        if (found == inventory->ItemsMap.end() || !found->second) continue;
        const shared::protocol::Item& item = *found->second;
        // Currencies keep -1, which sorts them ahead of items with a positive rating and rarity
        // sum. Only the first entry of the group array decides whether an item is a currency.
        float order = -1.0f;
        const auto group = shared::inventory::GroupDefOf(item);
        if (!group || group->GroupArray().empty() || group->GroupArray().front() != "Currency") {
            const auto rp = DefinitionOf<shared::ItemRPDef>(item);
            const auto rarity = DefinitionOf<shared::ItemRarityDef>(item);
            const float sum = (rp && rp->Value ? rp->Value->AddValue : 0.0f) +
                              static_cast<float>(rarity ? rarity->Rarity : 0);
            // The reciprocal turns the ascending sort into a falling one: sums of 10 and 4 give
            // 0.1 and 0.25, so the item with 10 comes first. A missing rating or rarity adds 0 to
            // the sum.
            order = 1.0f / sum;
        }
        entries.push_back({found->second, count, order});
    }
    // The sort is stable, so entries of equal order, such as several currencies at -1, stay in the
    // order in which the loop above met them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    engine::Transform* parent = _Container ? _Container->transform() : transform();
    for (const Entry& entry : entries) {
        if (!_ItemWidgetPoolService) break;
        ui::GlobalNotification::PooledItem<ui::ItemWidgetView> loan =
            _ItemWidgetPoolService->GetSmallWidget(parent);
        // The card pointer is taken out before the loan is moved into _PooledItems; the loan must
        // not be read after that move.
        ui::ItemWidgetView* card = loan.Item;
        // A loan without a card ends the filling altogether; the cards made so far stay.
        if (!card) break;
        card->transform()->set_localScale({1, 1, 1});
        _PooledItems.push_back(std::move(loan));
        ui::ViewExtensions::ProcessItemHeader(card, ItemPopupVisualName(*entry.item));
        ui::ViewExtensions::ProcessRarity(card, DefinitionOf<shared::ItemRarityDef>(*entry.item).get());
        ui::ViewExtensions::ProcessCount(card, entry.count.Min, entry.count.Max, false);
        const std::string iconPath = ItemPopupIconPath(entry.item.get());
        ItemPopupRenderIcon(entry.item, _SignalBus.get(), _ClientData.get(), card,
                            [&iconPath] { return ItemPopupIcon(iconPath, core::IconSizeType::Item); });
    }
}

void CasePreviewPopupController::OnDestroy() {
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
    // Each loan goes back through its own Release, if it has one. Clearing the list afterwards
    // keeps a repeated call from releasing the same card twice.
    for (auto& loan : _PooledItems)
        if (loan.Release) loan.Release();
    _PooledItems.clear();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::BuyItemPopup)
FOX_TYPE(fox::menu::CasePreviewPopupController)
