/*
 * Turns item definitions into filled shop and offer cards, and carries a click on a shop card
 * through to a purchase. SetShopItem binds the button to OnCardClicked, which sends the wallet a
 * buy action; that action runs BuyCard, which picks the strategy, and BuyConsumableHandler fires
 * the signals that buy and announce the pack. Prices from the store arrive by callback, possibly
 * after the card or controller is gone, so those callbacks test both first. _Pending, keyed by
 * card, links the steps: it is set while a confirmation is open and cleared by the action, a
 * refill or a cancel.
 */
#include "menu/shop/TabControllerBase.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "battle/common/signals/RewardSignals.h"
#include "core/logging/ConsoleLog.h"
#include "core/ui/CanvasGroupView.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/ClientDataUtils.h"
#include "menu/purchases/PurchaseSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/shop/ShopViews.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/ItemRarityDef.h"
#include "shared-logic/definitions/records/ItemShopGroupDef.h"
#include "shared-logic/definitions/records/ItemShopOfferDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"
#include "shared-logic/modules/CurrencyType.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ButtonView.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

namespace {

// The analytics' source of a spend in the shop.
constexpr std::int32_t kShopSpentSource = 2;

// Compares whole elements, so "Currency" is not found in a group whose only part is
// "CurrencyPack". A null group holds nothing, which lets callers pass the result of a failed
// definition lookup unchecked.
bool ShopGroupHolds(const shared::ItemGroupDef* group, const std::string& part) {
    if (!group) return false;
    const auto& parts = group->GroupArray();
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

std::string ShopPackIdOf(const shared::ItemPackDef& pack) {
    return pack.Id.ValueOr(std::string());
}

// The returned pointer belongs to the pack, so the caller must keep the pack alive while using it.
// It is null for a missing pack, missing or empty content, or a first entry that is itself null.
const shared::CustomKeyValuePair* ShopFirstEntryOf(const shared::ItemPackDef* pack) {
    if (!pack || !pack->Content || pack->Content->empty()) return nullptr;
    return pack->Content->front().get();
}

// Used for real-money prices, where the text carries the currency itself, so the pictures are
// switched off. The in-game branch of SetShopItem sets their active state again, so a card can be
// refilled from one kind of price to the other.
void WriteShopPrice(core::ViewsContainer* card, const purchases::IAPPriceContainer& price) {
    if (!card) return;
    for (auto* image : card->GetViews<ui::CurrencyImageView>())
        if (auto* object = image->gameObject()) object->SetActive(false);
    for (auto* count : card->GetViews<ui::CurrencyCountTextView>()) count->set_Text(price.ToString());
}

std::string ShopUpper(std::string text) {
    // std::toupper is undefined for negative arguments other than EOF, and a plain char above 127
    // may be negative, hence the cast to unsigned char before the call.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A null container or a card without a TView is skipped silently, so the same filling code serves
// card layouts that lack some of the labels.
template <class TView>
void ShopWriteText(core::ViewsContainer* container, const std::string& text) {
    if (auto* view = container ? container->GetView<TView>() : nullptr) view->set_Text(text);
}

}  // namespace

std::string TabControllerBase::Localized(const std::string& key) const {
    return _Context.Localization ? _Context.Localization->Get(key) : key;
}

// Text, contents and buttons are done before the theme is loaded, so an offer whose theme has no
// config can still be opened and just keeps the colours it had.
void TabControllerBase::SetOfferItem(ui::ShopTabView* card, const Definitions& definitions) {
    if (!card || !definitions) return;
    const auto pack = definitions->Get<shared::ItemPackDef>();
    const auto currency = definitions->Get<shared::ItemCurrencyDef>();
    const auto store = definitions->Get<shared::ItemIapDef>();
    const auto offer = definitions->Get<shared::ItemShopOfferDef>();
    const auto name = definitions->Get<shared::ItemVisualNameDef>();
    const auto item = definitions->Get<shared::protocol::ItemDef>();
    // The item definition's own id wins; the pack's id is the fallback when there is no item
    // definition. This id is what a click sends in OpenOfferSignal.
    const std::string offerId = item   ? item->Id.ValueOr(std::string())
                                : pack ? ShopPackIdOf(*pack)
                                       : std::string();
    ShopWriteText<ui::FrameHeaderTextView>(
        card, ShopUpper(Localized("MainMenu/Lobby/Offer/ItemVisualName/" +
                                  (name ? name->Name.ValueOr(std::string()) : std::string()))));
    if (pack) FillOffer(*card, *pack, currency, store.get());
    // The click handler lives in the button and may outlast this controller. It captures the bus
    // weakly and the id by value, and not this, so it needs no _Alive check.
    std::weak_ptr<core::SignalBus> bus = _Context.SignalBus;
    for (auto* button : card->GetViews<ui::ButtonView>()) {
        if (!button->Button) continue;
        // Filling the same card again would otherwise stack a second handler, and one click would
        // open the offer twice.
        button->Button->onClick.Clear();
        button->Button->onClick.Add([bus, offerId] {
            if (auto signals = bus.lock()) {
                signals->FireSignal(OpenOfferSignal{offerId});
                signals->FireSignal(ForceReleaseCurrentOfferSignal{});
            }
        });
    }
    const std::string theme = offer ? offer->Theme.ValueOr(std::string()) : std::string();
    auto* config = engine::Resources::Load<OfferConfig>(OfferConfig::ResourceFolder + theme);
    if (!config) {
        core::ConsoleLog::LogError("Dont have config for offer -=" + offerId + "=- theme -=" + theme + "=-");
        return;
    }
    if (auto* background = card->GetView<ui::OfferBackgroundView>(); background && background->Image())
        background->Image()->set_color(config->BackgroundColor);
    if (auto* sub = card->GetView<ui::OfferSubBackgroundView>(); sub && sub->Image())
        sub->Image()->set_color(config->SubBackgroundColor);
}

void TabControllerBase::FillOffer(ui::ShopTabView& card, const shared::ItemPackDef& pack,
                                  const std::shared_ptr<shared::ItemCurrencyDef>& currency,
                                  const shared::ItemIapDef* store) {
    // Every slot is hidden first and shown again only once it has been filled, so a refill from
    // three items to one leaves no old items visible.
    const std::vector<ui::ItemWidgetView*> slots = card.GetViews<ui::ItemWidgetView>();
    for (auto* slot : slots)
        if (slot->gameObject()) slot->gameObject()->SetActive(false);
    const std::size_t length = pack.Content ? pack.Content->size() : 0;
    // At most three entries get a slot, while the label below counts them all: a pack of 5 fills 3
    // slots and its label starts with "5". With a single entry the label is hidden.
    const std::size_t filled = std::min<std::size_t>(length, 3);
    if (auto* more = card.GetView<ui::MoreItemCanvasGroupView>()) more->SetActive(false, 0.0f);
    if (auto* count = card.GetView<ui::OfferItemCountView>()) {
        if (count->gameObject()) count->gameObject()->SetActive(length > 1);
        ShopWriteText<ui::ItemCountStandardTextView>(
            count, std::to_string(length) + " " + Localized("Common/Items"));
    }
    // The lambda below runs again when the store answers, after this method has returned, so it
    // holds the currency definition by shared pointer and the sale type by copy.
    if (currency) {
        const std::string sale = currency->SaleType.ValueOr(std::string());
        ShopWriteText<BonusStandartTextView>(&card,
                                             ShopUpper(Localized("MainMenu/Lobby/Offer/SaleType/" + sale)));
        ShopWriteText<BonusCountTextView>(&card, rt::Format("{0}", currency->SalePercent));
        // The price before the discount, in the store's currency once it answers.
        const auto show = [currency, sale](core::ViewsContainer* target,
                                           const purchases::IAPPriceContainer& price) {
            // Only these two sale types have a price worked out by GetFakePrice from the price
            // passed in; for the others the amount is zero. The currency code is kept in both
            // cases, so the store's own currency replaces the dollars.
            const bool before = sale == "Sale" || sale == "Bonus";
            const purchases::IAPPriceContainer shown{
                before ? matchnet::ClientDataUtils::GetFakePrice(*currency, price.Price) : rt::Decimal(0),
                price.CurrencyCode};
            ShopWriteText<ui::OfferPriceTextView>(target, shown.ToString());
        };
        show(&card, purchases::IAPPriceContainer{rt::Decimal(currency->Cost), "USD"});
        if (store && _Context.SignalBus) {
            engine::Ref<ui::ShopTabView> target(&card);
            _Context.SignalBus->FireSignal(std::make_shared<purchases::PriceRequestSignal>(
                store->IapId.ValueOr(std::string()), [alive = std::weak_ptr<bool>(_Alive), target,
                                                      show](const purchases::IAPPriceContainer& price) {
                    if (!alive.expired() && target) show(target.get(), price);
                }));
        }
    }
    const auto& data = _Context.ClientData;
    const auto inventory = data && data->InventorySharedData ? data->InventorySharedData->Inventory : nullptr;
    for (std::size_t i = 0; i < filled; ++i) {
        // Entry i belongs to slot i, with no closing up: if the first of two entries has no item
        // in the inventory, slot 0 stays hidden and the second entry appears in slot 1.
        const auto& entry = (*pack.Content)[i];
        const std::string key = entry && entry->Key ? *entry->Key : std::string();
        const auto item = inventory ? shared::inventory::FirstWithDefId(*inventory, key) : nullptr;
        if (!item) {
            core::ConsoleLog::LogError("Can find offer for: <b>" + key + "</b>");
            continue;
        }
        // Tested after the lookup, so an entry without an item is logged even on a card that has
        // too few slots to show it.
        if (i >= slots.size()) continue;
        ui::ItemWidgetView* slot = slots[i];
        const auto rarity = shared::inventory::DefinitionOf<shared::ItemRarityDef>(*item);
        ui::ViewExtensions::ProcessRarity(slot, rarity.get());
        const auto visual = shared::inventory::DefinitionOf<shared::ItemVisualNameDef>(*item);
        ui::ViewExtensions::ProcessItemHeader(slot,
                                              visual ? visual->Name.ValueOr(std::string()) : std::string());
        ui::ViewExtensions::ProcessCardButton(slot, false);
        const auto group = shared::inventory::GroupDefOf(*item);
        engine::Sprite* subIcon = nullptr;
        if (ShopGroupHolds(group.get(), "Currency"))
            if (const auto icon = shared::inventory::DefinitionOf<shared::ItemIconDef>(*item))
                subIcon = ui::ViewExtensions::LoadIcon(icon->IconPath.ValueOr(std::string()));
        // Consumables and currencies are the groups treated as counted, and the flag is passed on
        // inverted. Only a currency also brings its own icon as the sub-icon.
        const bool counted =
            ShopGroupHolds(group.get(), "Consumable") || ShopGroupHolds(group.get(), "Currency");
        ui::ViewExtensions::ProcessCount(slot, entry->Value, !counted, subIcon);
        if (slot->gameObject()) slot->gameObject()->SetActive(true);
    }
}

TabControllerBase::~TabControllerBase() {
    *_Alive = false;
    // The cancel subscription holds a raw this, so it has to be removed before the object goes. It
    // was registered under this as its key, and the flag skips the call for a controller that
    // never subscribed.
    if (_ListensForCancels && _Context.SignalBus) _Context.SignalBus->UnSubscribeFromAll(this);
}

TabControllerBase::Definitions TabControllerBase::DefinitionsOf(const std::string& id) const {
    if (!_Context.Defs) return nullptr;
    const auto* found = _Context.Defs->TryGetValue(id);
    return found ? *found : nullptr;
}

// Works from the definitions passed in plus two lookups: the currency's definitions, for its
// picture, and the inventory item of the pack's first entry, for the count. Without a pack
// definition the card is left untouched and an error is logged.
void TabControllerBase::SetShopItem(ui::ShopItemView* card, const Definitions& definitions,
                                    bool isAvailableForBuy) {
    if (!card || !definitions) return;
    const auto currency = definitions->Get<shared::ItemCurrencyDef>();
    const auto pack = definitions->Get<shared::ItemPackDef>();
    const auto group = definitions->Get<shared::ItemShopGroupDef>();
    const auto store = definitions->Get<shared::ItemIapDef>();
    if (!pack) {
        core::ConsoleLog::LogError("Shop item without pack definition");
        return;
    }
    const std::string packId = ShopPackIdOf(*pack);
    const std::string currencyId = currency ? currency->Currency.ValueOr(std::string()) : std::string();
    // The currency's own definitions: the first whose name is the currency's.
    Definitions currencyDefs;
    if (_Context.Defs)
        for (const auto& [id, defs] : *_Context.Defs) {
            const auto name = defs ? defs->Get<shared::ItemNameDef>() : nullptr;
            // An item whose name is not set is passed over rather than compared. The search walks
            // the whole dictionary for each card filled, and its result serves the in-game price
            // branch below.
            if (name && name->Name && *name->Name == currencyId) {
                currencyDefs = defs;
                break;
            }
        }
    const shared::CustomKeyValuePair* entry = ShopFirstEntryOf(pack.get());
    std::shared_ptr<shared::protocol::Item> contentItem;
    const auto& data = _Context.ClientData;
    if (entry && entry->Key && data && data->InventorySharedData && data->InventorySharedData->Inventory)
        contentItem = shared::inventory::FirstWithDefId(*data->InventorySharedData->Inventory, *entry->Key);

    // The shop's picture of the pack (the headless client renders no item models).
    if (auto* icons = card->GetView<ui::ItemIconStatesContainer>(); icons && group)
        icons->SetIcon(ui::ViewExtensions::LoadIcon(group->PreviewPicturePath.ValueOr(std::string())),
                       "Other");
    ui::ViewExtensions::ProcessItemHeader(card, _Context.Localization
                                                    ? _Context.Localization->Get("ItemsVisualName/" + packId)
                                                    : "ItemsVisualName/" + packId);
    // Only the first entry's count is shown, whatever else the pack holds. The item may be absent
    // from the inventory; the count is then still written, without a sub-icon and with the upgrade
    // flag false.
    if (entry) {
        const auto contentGroup = contentItem ? shared::inventory::GroupDefOf(*contentItem) : nullptr;
        engine::Sprite* subIcon = nullptr;
        if (ShopGroupHolds(contentGroup.get(), "Currency"))
            if (const auto icon = shared::inventory::DefinitionOf<shared::ItemIconDef>(*contentItem))
                subIcon = ui::ViewExtensions::LoadIcon(icon->IconPath.ValueOr(std::string()));
        const auto upgrade =
            contentItem ? shared::inventory::DefinitionOf<shared::ItemUpgradeDef>(*contentItem) : nullptr;
        ui::ViewExtensions::ProcessCount(card, entry->Value, upgrade && upgrade->UpgradePrice > 0, subIcon);
    }
    // Tested after the picture, header and count, so a sold card still shows what it contained,
    // and no store price is requested for it.
    if (!isAvailableForBuy) {
        SetItemSoldState(card);
        return;
    }
    // A store definition together with a currency gives the store's price. A currency alone gives
    // the in-game cost, so a Cost of 500 is written as "500" beside the currency's picture. With
    // neither, the price labels are left as they are.
    if (store && currency) {
        ProcessIapPrice(card, store->IapId.ValueOr(std::string()), *currency);
    } else if (currency) {
        const auto icon = currencyDefs ? currencyDefs->Get<shared::ItemIconDef>() : nullptr;
        const auto currencyGroup = currencyDefs ? currencyDefs->Get<shared::ItemGroupDef>() : nullptr;
        for (auto* image : card->GetViews<ui::CurrencyImageView>()) {
            // A currency whose group holds "Real" has its picture hidden. If the currency's
            // definitions were not found, the group is null and the picture stays visible.
            if (auto* object = image->gameObject())
                object->SetActive(!ShopGroupHolds(currencyGroup.get(), "Real"));
            if (image->Image() && icon)
                image->Image()->set_sprite(
                    ui::ViewExtensions::LoadIcon(icon->IconPath.ValueOr(std::string())));
        }
        for (auto* count : card->GetViews<ui::CurrencyCountTextView>())
            count->set_Text(std::to_string(currency->Cost));
    }
    // The map is keyed by the card's address and cards are reused, so a mark left from the earlier
    // contents would block clicks on the new pack.
    _Pending.erase(card);
    ListenForCancels();
    if (auto* button = card->GetView<ui::ButtonView>(); button && button->Button) {
        button->Button->onClick.Clear();
        engine::Ref<ui::ShopItemView> target(card);
        // The handler uses this, so the weak _Alive is tested before anything else; it expires
        // when the controller is destroyed. Holding the definitions by shared pointer makes the
        // click buy exactly what the card was filled with.
        button->Button->onClick.Add([this, alive = std::weak_ptr<bool>(_Alive), target, definitions] {
            if (!alive.expired() && target) OnCardClicked(target.get(), definitions);
        });
    }
}

// Called for each card that is for sale, but subscribes once per controller. Without a bus it
// returns before setting the flag, so a later call can still subscribe.
void TabControllerBase::ListenForCancels() {
    if (_ListensForCancels || !_Context.SignalBus) return;
    _ListensForCancels = true;
    // A cancelled confirmation leaves every card free to be clicked again.
    _Context.SignalBus->Subscribe<ui::GlobalNotificationCancelSignal>(
        [this](const ui::GlobalNotificationCancelSignal&) { _Pending.clear(); }, this);
}

void TabControllerBase::SetItemSoldState(ui::ShopItemView* card) {
    if (!card) return;
    for (auto* image : card->GetViews<ui::CurrencyImageView>())
        if (image->Image()) image->Image()->set_sprite(nullptr);
    const std::string sold =
        _Context.Localization ? _Context.Localization->Get("Common/AlreadyBought") : "Common/AlreadyBought";
    for (auto* count : card->GetViews<ui::CurrencyCountTextView>()) count->set_Text(sold);
}

void TabControllerBase::ProcessIapPrice(ui::ShopItemView* card, const std::string& productId,
                                        const shared::ItemCurrencyDef& currency) {
    // The definition's cost in dollars until the store answers, at once or once it has initialised.
    WriteShopPrice(card, purchases::IAPPriceContainer{rt::Decimal(currency.Cost), "USD"});
    if (!_Context.SignalBus) return;
    engine::Ref<ui::ShopItemView> target(card);
    // Requested after the first price is drawn, because the answer may come inside FireSignal; in
    // the reverse order the definition's cost would overwrite the store's price.
    _Context.SignalBus->FireSignal(std::make_shared<purchases::PriceRequestSignal>(
        productId, [alive = std::weak_ptr<bool>(_Alive), target](const purchases::IAPPriceContainer& price) {
            if (!alive.expired() && target) WriteShopPrice(target.get(), price);
        }));
}

void TabControllerBase::OnCardClicked(ui::ShopItemView* card, const Definitions& definitions) {
    const auto* button = card->GetView<ui::ButtonView>();
    core::ConsoleLog::Log("Click on (SetShopItem): " +
                          (button && button->gameObject() ? button->gameObject()->name() : std::string()));
    const auto currency = definitions->Get<shared::ItemCurrencyDef>();
    const auto pack = definitions->Get<shared::ItemPackDef>();
    if (!currency || !pack || !_Context.SignalBus) return;
    // A click while this card's earlier purchase waits for its confirmation is ignored: only one
    // pop-up per card, whose acceptance buys once.
    bool& pending = _Pending[card];
    if (pending) {
        core::ConsoleLog::Log("The purchase of " + ShopPackIdOf(*pack) + " waits for its confirmation");
        return;
    }
    engine::Ref<ui::ShopItemView> target(card);
    // Shared between this call and the action, since the action may run after this method has
    // returned, when a plain local would be gone.
    auto ran = std::make_shared<bool>(false);
    // The mark is lifted before buying, so the card can be clicked again at once. The purchase
    // goes ahead even if the card object no longer exists, as only the mark depends on it.
    auto action = [this, alive = std::weak_ptr<bool>(_Alive), ran, target, definitions] {
        if (alive.expired()) return;
        *ran = true;
        if (target) _Pending[target.get()] = false;
        BuyCard(target, definitions);
    };
    const shared::CustomKeyValuePair* entry = ShopFirstEntryOf(pack.get());
    // A fresh item is made for each click, so its address identifies the pop-up that this click
    // caused; a pop-up for another item does not match.
    auto display = std::make_shared<shared::protocol::Item>();
    display->Add(std::make_shared<shared::protocol::WrappedDefinitionsData>(definitions));
    // Three outcomes follow from this flag and ran. A pop-up opened and the action still waiting
    // marks the card as pending; an action that already ran leaves it free; neither, as when the
    // request leads to no pop-up, leaves it free too.
    bool asked = false;
    // Listens only while the signal below is being sent, which is why capturing a local by
    // reference works. The key is &_Pending and not this, so removing it afterwards leaves the
    // cancel subscription in place.
    _Context.SignalBus->Subscribe<ui::BuyItemPopupSignal>(
        [&asked, shown = display.get()](const std::shared_ptr<ui::BuyItemPopupSignal>& popup) {
            if (popup && popup->Item.get() == shown) asked = true;
        },
        &_Pending);
    _Context.SignalBus->FireSignal(std::make_shared<ui::TryBuyItemSignal>(
        currency->Currency.ValueOr(std::string()), currency->Cost, std::move(action),
        entry ? entry->Value : 0, std::move(display), false));
    _Context.SignalBus->UnSubscribeFromAll(&_Pending);
    // Read anew: the action may have run, and changed the map, within the wallet's answer.
    if (asked && !*ran) _Pending[card] = true;
}

void TabControllerBase::BuyCard(const engine::Ref<ui::ShopItemView>& card, const Definitions& definitions) {
    const auto currency = definitions->Get<shared::ItemCurrencyDef>();
    const auto pack = definitions->Get<shared::ItemPackDef>();
    if (!currency || !pack) return;
    const std::string currencyId = currency->Currency.ValueOr(std::string());
    // The currency's id alone decides the path; a store definition only supplies the product id
    // for it.
    const BuyStrategy strategy = currencyId == shared::EnumName(shared::CurrencyType::CURRENCY_REAL)
                                     ? BuyStrategy::InApp
                                     : BuyStrategy::Default;
    const auto store = definitions->Get<shared::ItemIapDef>();
    BuyConsumableHandler(*pack, store.get(), card.get(), strategy, currencyId, currency->Cost);
}

void TabControllerBase::BuyConsumableHandler(const shared::ItemPackDef& pack, const shared::ItemIapDef* store,
                                             ui::ShopItemView*, BuyStrategy strategy,
                                             const std::string& currencyId, std::int32_t cost) {
    const std::string packId = ShopPackIdOf(pack);
    core::ConsoleLog::Log("Try buy: " + packId + " with strategy: <b>" +
                          (strategy == BuyStrategy::InApp ? "InApp" : "Default") + "</b>");
    const std::shared_ptr<core::SignalBus> bus = _Context.SignalBus;
    if (!bus) return;
    // Both lists are copies in pack order, without entries that lack a key. The pack is only
    // borrowed for this call, while the callback below may run much later, when the store has
    // finished.
    std::vector<std::shared_ptr<shared::IRewardItem>> items;
    std::vector<std::pair<std::string, std::int32_t>> content;
    if (pack.Content)
        for (const auto& entry : *pack.Content)
            if (entry && entry->Key) {
                content.emplace_back(*entry->Key, entry->Value);
                items.push_back(std::make_shared<ShopRewardItem>(*entry->Key, entry->Value));
            }
    auto reward = std::make_shared<ShopReward>(shared::RewardType::ShopReward, std::move(items));
    // Shown and announced once the pack is granted.
    std::weak_ptr<matchnet::ClientContextDataGroup> data = _Context.ClientData;
    std::weak_ptr<core::SignalBus> weakBus = bus;
    // Captures no this, so a store purchase that completes after the controller is gone is still
    // announced. If the bus itself is gone, it does nothing.
    auto granted = [weakBus, data, reward, content] {
        const auto signals = weakBus.lock();
        if (!signals) return;
        signals->FireSignal(RewardReadySignal{reward});
        const auto client = data.lock();
        const auto inventory =
            client && client->InventorySharedData ? client->InventorySharedData->Inventory : nullptr;
        for (const auto& [id, count] : content) {
            // Without an inventory the iterator is an empty placeholder. The test of inventory on
            // the next line comes first and short-circuits, so the placeholder is not compared or
            // read.
            const auto found =
                inventory ? inventory->ItemsMap.find(id) : decltype(inventory->ItemsMap.end()){};
            const bool held = inventory && found != inventory->ItemsMap.end() && found->second;
            // An item already in the inventory and not consumable is announced for unlocking. The
            // upgrade signal goes out for every id, held or not.
            if (held) {
                const auto group = shared::inventory::GroupDefOf(*found->second);
                if (!ShopGroupHolds(group.get(), "Consumable"))
                    signals->FireSignal(NewItemForUnlockSignal{id});
            }
            signals->FireSignal(std::make_shared<NewUpgradeForUnlockSignal>(id));
        }
    };
    // The announcement is handed over with the request instead of being called here, and the
    // return keeps the in-game signals below from firing for a real-money pack.
    if (strategy == BuyStrategy::InApp) {
        bus->FireSignal(ui::TryBuyIapRequestSignal{
            packId, store ? store->IapId.ValueOr(std::string()) : std::string(), std::move(granted)});
        return;
    }
    // The purchase and the spend are reported once for the whole pack, the contents once per
    // entry: a pack costing 500 with two entries gives one spend of 500 and two count changes. The
    // announcement reads the inventory before the loop below sends its changes.
    bus->FireSignal(
        std::make_shared<shared::BuyShopItemSharedLogicSignal>(TabType(), rt::Nullable<std::string>(packId)));
    bus->FireSignal(ui::CurrencySpentLocalSignal(currencyId, kShopSpentSource, packId, cost));
    granted();
    for (const auto& [id, count] : content) {
        bus->FireSignal(
            std::make_shared<shared::ChangeItemCountSharedLogicSignal>(rt::Nullable<std::string>(id), count));
        bus->FireSignal(std::make_shared<shared::UnlockItemSharedLogicSignal>(rt::Nullable<std::string>(id)));
        // Matches the text anywhere in the id, unlike the group tests above, and reports the gain
        // with the pack as its origin.
        if (id.find("CURRENCY") != std::string::npos)
            bus->FireSignal(battle::rewards::CurrencyGainLocalSignal{
                id, battle::rewards::CurrencySourceGain::Shop, packId, count});
    }
}

}  // namespace fox::menu
