/*
 * Runs a purchase from the list of packs to the payment. OnInjected collects the packs that fit
 * the consumable, fills one widget per pack and shows the panel. A click on a widget goes to Pick,
 * which asks for confirmation; the answer returns over the bus to Purchase or Close. Purchase
 * compares the balance with the price and leaves the outcome to the subclass. The arsenal and
 * battle classes differ in how they find the consumable, what a purchase sends and what happens
 * when the currency is short.
 */
#include "menu/shop/ConsumableBuyWindows.h"

#include <utility>

#include "battle/consumables/ConsumableDataGroups.h"
#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/items/PreviewedItemData.h"
#include "match-network/protocol/data/UnitItemDescriptor.h"
#include "match-network/protocol/signals/BuyConsumableNetworkSignal.h"
#include "match-network/protocol/signals/ConsumableBuyData.h"
#include "match-network/protocol/signals/NetworkData.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "ui/buttons/ButtonWidgets.h"
#include "ui/notifications/GlobalNotificationSignal.h"
#include "ui/notifications/NotificationButton.h"
#include "ui/signals/ButtonView.h"
#include "ui/signals/ClickSignalSources.h"
#include "ui/signals/ClickSignals.h"
#include "ui/views/LabelViews.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

namespace {

using ui::GlobalNotification::GlobalNotificationSignal;
using ui::GlobalNotification::NotificationButton;
using ui::GlobalNotification::NotificationStyle;

// A pack is matched, shown and paid out by its first entry alone: the key names the consumable and
// the value is the count. Returns null for missing or empty content, which callers must check.
std::shared_ptr<shared::CustomKeyValuePair> FirstPackEntry(const shared::ItemPackDef& pack) {
    if (!pack.Content || pack.Content->empty()) return nullptr;
    return pack.Content->front();
}

std::shared_ptr<NotificationButton> ConsumableWindowButton(ui::GlobalNotification::ButtonSourceKind kind,
                                                           std::string text) {
    auto button = std::make_shared<NotificationButton>();
    button->Type = kind;
    button->Text = std::move(text);
    return button;
}

}  // namespace

// Unsubscribes without hiding the panel or widgets; that takes a Close beforehand. Button handlers
// left behind hold a weak pointer to _Alive, which expires with this object, so they do nothing.
ConsumableBuyWindowControllerBase::~ConsumableBuyWindowControllerBase() {
    *_Alive = false;
    // A window dropped while open leaves no subscription behind.
    if (_Open && _SignalBus) {
        _SignalBus->UnSubscribe<ui::CancelBuyConsumableSignal>(this);
        _SignalBus->UnSubscribe<ui::BuyConsumableSignal>(this);
    }
}

std::string ConsumableBuyWindowControllerBase::Localized(const std::string& key) const {
    // Without a localization service the key itself is shown as the text.
    return _Localization ? _Localization->Get(key) : key;
}

void ConsumableBuyWindowControllerBase::CollectPacks() {
    _AvailablePacks.clear();
    if (!_Ctx.ItemsDefs) return;
    // The subclass supplies both search terms, and it reads them from injected services, so this
    // cannot run in the constructor. For type "Heal" and a consumable named "Medkit", a pack
    // matches if its group is PACK_PREFIX followed by "Heal" and its first entry has the key
    // "Medkit"; a pack that starts with another item is passed over.
    const std::string group = PACK_PREFIX + GetConsumableType();
    const std::string consumable = GetConsumableName(_ConsumableType);
    for (const auto& [id, definitions] : *_Ctx.ItemsDefs) {
        if (!definitions) continue;
        const auto groupDef = definitions->Get<shared::ItemGroupDef>();
        if (!groupDef || groupDef->Group.ValueOr(std::string()) != group) continue;
        const auto pack = definitions->Get<shared::ItemPackDef>();
        const auto first = pack ? FirstPackEntry(*pack) : nullptr;
        if (first && first->Key.ValueOr(std::string()) == consumable) _AvailablePacks.push_back(definitions);
    }
}

void ConsumableBuyWindowControllerBase::OnInjected() {
    CollectPacks();
    // With nothing to sell the player gets an error notification. The method returns before the
    // panel is shown, _Open is set or the bus is subscribed, so there is nothing to close later.
    if (_AvailablePacks.empty()) {
        if (_SignalBus)
            _SignalBus->FireSignal(std::make_shared<GlobalNotificationSignal>(
                Localized("Common/BuyConsumable/DontHavePack"),
                Localized("Common/BuyConsumable/DontHavePack/Header"),
                Localized("Common/BuyConsumable/DontHavePack/SubHeader"), NotificationStyle::Error, false,
                true, false, [] {}));
        return;
    }
    auto& widgets = *_Ctx.BuyWidgets;
    ui::ConsumableBuyWidgetContainerView* container = _Ctx.WidgetContainer.get();
    // The shared list only grows. With 2 widgets from an earlier window and 5 packs, 3 more are
    // made; a later window with 1 pack fills the first and leaves the rest hidden. New widgets
    // start inactive, and FillWidget turns on those in use.
    while (widgets.size() < _AvailablePacks.size()) {
        if (!_Ctx.WidgetTemplate || !container) {
            core::ConsoleLog::LogError("No consumable buy widget template or container");
            return;
        }
        auto* widget = engine::Object::Instantiate(_Ctx.WidgetTemplate.get(), container->transform());
        widget->gameObject()->SetActive(false);
        widgets.emplace_back(widget);
    }
    for (std::size_t i = 0; i < _AvailablePacks.size(); ++i)
        if (auto* widget = widgets[i].get()) FillWidget(*widget, _AvailablePacks[i]);
    if (auto* panel = _Ctx.ConsumableBuyPanel.get()) {
        if (auto* title = panel->GetView<ui::ConsumableBuyTitleView>()) title->set_Text(_ConsumableType);
        if (auto* close = panel->GetView<ui::CloseButtonView>(); close && close->Button) {
            std::weak_ptr<bool> alive = _Alive;
            // The panel is shared by successive windows, so an earlier window's handler has to go
            // before this one is added; otherwise one click would run both.
            close->Button->onClick.Clear();
            close->Button->onClick.Add([this, alive] {
                if (!alive.expired()) Close();
            });
        }
        if (_Ctx.UIService) _Ctx.UIService->DisplayAdditive(panel, true);
    }
    // Marks that the bus subscriptions below may exist, which is what the destructor checks before
    // it removes them.
    _Open = true;
    if (!_SignalBus) return;
    _SignalBus->Subscribe<ui::CancelBuyConsumableSignal>(
        [this](const ui::CancelBuyConsumableSignal&) { Close(); }, this);
    _SignalBus->Subscribe<ui::BuyConsumableSignal>([this](const ui::BuyConsumableSignal&) { Purchase(); },
                                                   this);
}

void ConsumableBuyWindowControllerBase::FillWidget(
    ui::ConsumableBuyWidgetView& widget,
    const std::shared_ptr<shared::protocol::ItemDefinitionData>& definitions) {
    const auto pack = definitions->Get<shared::ItemPackDef>();
    const auto currency = definitions->Get<shared::ItemCurrencyDef>();
    const auto first = pack ? FirstPackEntry(*pack) : nullptr;
    if (auto* count = widget.GetView<ui::ConsumableCountView>())
        count->set_Text(std::to_string(first ? first->Value : 0));
    if (auto* cost = widget.GetView<ui::ConsumableCostView>())
        cost->set_Text(std::to_string(currency ? currency->Cost : 0));
    if (auto* image = widget.GetView<ui::CurrencyImageView>();
        image && image->Image() && currency && _Ctx.ItemsDefs) {
        // The currency is an item with its own definitions in the same map, so its icon takes a
        // second lookup: pack, currency id, currency definitions, icon path. If a step finds
        // nothing, the image is left as it was.
        const auto* currencyDefs = _Ctx.ItemsDefs->TryGetValue(currency->Currency.ValueOr(std::string()));
        const auto icon =
            currencyDefs && *currencyDefs ? (*currencyDefs)->Get<shared::ItemIconDef>() : nullptr;
        if (icon)
            image->Image()->set_sprite(ui::ViewExtensions::LoadIcon(icon->IconPath.ValueOr(std::string())));
    }
    widget.gameObject()->SetActive(true);
    if (auto* button = widget.GetView<ui::ButtonView>(); button && button->Button) {
        std::weak_ptr<bool> alive = _Alive;
        button->Button->onClick.Clear();
        // Captures the pack itself rather than its position, because _AvailablePacks and the
        // widgets are filled anew for other packs. Clearing first removes the handler of the pack
        // this widget showed before.
        button->Button->onClick.Add([this, alive, definitions] {
            if (!alive.expired()) Pick(definitions);
        });
    }
}

void ConsumableBuyWindowControllerBase::Pick(
    const std::shared_ptr<shared::protocol::ItemDefinitionData>& pack) {
    // Only remembers the choice; nothing is paid until the confirmation returns as
    // BuyConsumableSignal. Picking another pack before that replaces this one.
    _CurrentPackForSale = pack;
    if (!_SignalBus) return;
    _SignalBus->FireSignal(std::make_shared<GlobalNotificationSignal>(
        Localized("Common/BuyConsumable/Sure"), std::string("Header"), std::string("SubHeader"),
        NotificationStyle::Common, false, true, true, false, [] {}, false,
        ui::GlobalNotification::NotificationButtons{
            ConsumableWindowButton(
                ui::GlobalNotification::ButtonSourceKind::Of<ui::BuyConsumableSignalSource>(),
                Localized("Common/Buy")),
            ConsumableWindowButton(
                ui::GlobalNotification::ButtonSourceKind::Of<ui::CancelBuyConsumableSignalSource>(),
                Localized("Common/Cancel"))}));
}

void ConsumableBuyWindowControllerBase::Purchase() {
    const auto pack = _CurrentPackForSale ? _CurrentPackForSale->Get<shared::ItemPackDef>() : nullptr;
    const auto currency = _CurrentPackForSale ? _CurrentPackForSale->Get<shared::ItemCurrencyDef>() : nullptr;
    // Reached without a picked pack, or with one that has no price, the purchase ends with no
    // charge and no message.
    if (!pack || !currency) {
        Close();
        return;
    }
    const auto inventory = _ItemsService ? _ItemsService->Inventory() : nullptr;
    const auto held =
        inventory ? shared::inventory::FirstWithDefId(*inventory, currency->Currency.ValueOr(std::string()))
                  : nullptr;
    const auto amount = held ? held->GetData<shared::protocol::CurrencyData>() : nullptr;
    // An exact balance is enough: at a cost of 100, holding 100 buys and holding 99 does not. A
    // currency missing from the inventory counts as not enough, even at a cost of 0.
    if (amount && amount->CurrentValue() >= currency->Cost)
        BuyConsumableHandler(*pack, *currency);
    else
        NotEnoughCurrencyHandler();
    Close();
}

// Undoes what OnInjected and FillWidget set up. It checks each part for null, so it also works on
// a window that never finished opening. Every widget in the shared list is hidden, including those
// this window did not fill.
void ConsumableBuyWindowControllerBase::Close() {
    if (auto* panel = _Ctx.ConsumableBuyPanel.get()) {
        if (_Ctx.UIService) _Ctx.UIService->DisplayAdditive(panel, false);
        if (auto* close = panel->GetView<ui::CloseButtonView>(); close && close->Button)
            close->Button->onClick.Clear();
    }
    if (_Ctx.BuyWidgets)
        for (const auto& ref : *_Ctx.BuyWidgets) {
            ui::ConsumableBuyWidgetView* widget = ref.get();
            if (!widget) continue;
            widget->gameObject()->SetActive(false);
            if (auto* button = widget->GetView<ui::ButtonView>(); button && button->Button)
                button->Button->onClick.Clear();
        }
    if (_SignalBus) {
        _SignalBus->UnSubscribe<ui::CancelBuyConsumableSignal>(this);
        _SignalBus->UnSubscribe<ui::BuyConsumableSignal>(this);
    }
    _Open = false;
}

void ConsumableBuyWindowControllerBase::GrantAndCharge(const shared::ItemPackDef& pack,
                                                       const shared::ItemCurrencyDef& currency) {
    const auto first = FirstPackEntry(pack);
    // Without a first entry neither signal is sent, so nobody pays for an empty pack. Otherwise
    // the count goes out as a gain and the price as a loss: 5 pieces for 100 become +5 of the item
    // and -100 of the currency. The balance is not checked here; Purchase must do it first.
    if (!first || !_SignalBus) return;
    _SignalBus->FireSignal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
        first->Key.ValueOr(std::string()), first->Value));
    _SignalBus->FireSignal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
        currency.Currency.ValueOr(std::string()), -currency.Cost));
}

// The arsenal's window.

void ArsenalConsumableBuyController::BuyConsumableHandler(const shared::ItemPackDef& pack,
                                                          const shared::ItemCurrencyDef& currency) {
    GrantAndCharge(pack, currency);
}

void ArsenalConsumableBuyController::NotEnoughCurrencyHandler() {
    // Leads to the shop, where the battle window only shows a message.
    if (_SignalBus) _SignalBus->FireSignal(ui::ToShopClickSignal{"Resources"});
}

std::string ArsenalConsumableBuyController::GetConsumableName(const std::string&) {
    // The type argument is ignored: the arsenal sells packs for the item being previewed. With no
    // preview or no name definition, the result is empty.
    const auto previewed =
        _ClientData && _ClientData->PreviewedItemData ? _ClientData->PreviewedItemData->Item : nullptr;
    const auto name = previewed ? shared::inventory::DefinitionOf<shared::ItemNameDef>(*previewed) : nullptr;
    return name ? name->Name.ValueOr(std::string()) : std::string();
}

std::string ArsenalConsumableBuyController::GetConsumableType() {
    const auto previewed =
        _ClientData && _ClientData->PreviewedItemData ? _ClientData->PreviewedItemData->Item : nullptr;
    const std::string group =
        previewed ? shared::inventory::GroupOf(shared::inventory::GroupDefOf(*previewed).get())
                  : std::string();
    // The first match wins, so a group containing both words counts as "Heal". A group such as
    // "ConsumableGrenade" gives "Grenade". Any other group gives an empty type, and CollectPacks
    // then searches for the bare prefix.
    if (shared::inventory::Contains(group, "Heal")) return "Heal";
    if (shared::inventory::Contains(group, "Grenade")) return "Grenade";
    return {};
}

// The battle's window.

void BattleConsumableBuyController::BuyConsumableHandler(const shared::ItemPackDef& pack,
                                                         const shared::ItemCurrencyDef& currency) {
    GrantAndCharge(pack, currency);
    const auto first = FirstPackEntry(pack);
    // The inventory signals have already gone out by now; without a sender the purchase is simply
    // not reported over the network.
    if (!first || !_Link.Sender) return;
    const auto inventory = _ItemsService ? _ItemsService->Inventory() : nullptr;
    const auto item =
        inventory ? shared::inventory::FindByName(*inventory, first->Key.ValueOr(std::string())) : nullptr;
    // Falls back to 0 when the item or its id is not found. The same number goes into both the
    // descriptor and the equipment data, so the two always name the same item.
    const std::int32_t itemId = item && item->Id() ? item->Id()->Id : 0;
    auto descriptor = std::make_shared<matchnet::match::UnitItemDescriptor>(
        _Link.Data ? _Link.Data->IdData : nullptr, std::make_shared<shared::protocol::IdIntData>(itemId));
    // A link without a clock or view id allocator sends 0 in its place. Each purchase allocates
    // its own view id.
    auto buy = std::make_shared<matchnet::protocol::ConsumableBuyData>(
        _Link.ServerTime ? _Link.ServerTime() : 0,
        std::make_shared<matchnet::protocol::NetworkData>(_Link.AllocateViewId ? _Link.AllocateViewId() : 0,
                                                          _Link.LocalActor),
        std::make_shared<shared::protocol::EquipmentIdData>(itemId));
    _Link.Sender->SendNetworkSignal(std::make_shared<matchnet::protocol::BuyConsumableNetworkSignal>(
        std::move(descriptor), std::move(buy), first->Value));
}

void BattleConsumableBuyController::NotEnoughCurrencyHandler() {
    if (!_SignalBus) return;
    _SignalBus->FireSignal(std::make_shared<GlobalNotificationSignal>(
        Localized("Common/NotEnoughCurrency"), Localized("Common/NotEnoughCurrency/Header"),
        Localized("Common/NotEnoughCurrency/SubHeader"), NotificationStyle::Message, false, true, false,
        [] {}));
}

std::string BattleConsumableBuyController::GetConsumableName(const std::string& consumableType) {
    // Other types, including the empty one, return before the inventory is searched.
    if (consumableType != "Grenade" && consumableType != "Heal" && consumableType != "Stim") return {};
    const auto inventory = _ItemsService ? _ItemsService->Inventory() : nullptr;
    if (!inventory) return {};
    for (const auto& item : inventory->Items()) {
        if (!item) continue;
        const std::string group = shared::inventory::GroupOf(shared::inventory::GroupDefOf(*item).get());
        // Both tests are needed: for "Heal", the group "ConsumableHeal" passes, while one that
        // merely contains "Heal" but starts differently does not.
        if (!shared::inventory::StartsWith(group, "Consumable") ||
            !shared::inventory::Contains(group, consumableType))
            continue;
        const auto name = shared::inventory::DefinitionOf<shared::ItemNameDef>(*item);
        // The first matching item with a name definition decides, in inventory order; a match
        // without one does not end the search.
        if (name) return name->Name.ValueOr(std::string());
    }
    return {};
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ConsumableBuyWindowControllerBase)
FOX_TYPE(fox::menu::ArsenalConsumableBuyController)
FOX_TYPE(fox::menu::BattleConsumableBuyController)
