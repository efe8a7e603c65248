/*
 * Fills the shop's cards tab by tab from the item lists the rules supply. A controller collects
 * its cards or sections from the panel in OnInjected, and UpdateTab then pairs list entries with
 * them by index. The daily, offers and chests tabs run ShopTimer countdowns that write the time
 * left into a text and at the end fire a signal asking for the tab's refresh, which can lead to
 * the next UpdateTab. Their old timers must be disposed before new ones take their place, and
 * again when the controller goes.
 */
#include "menu/shop/ShopTabs.h"
#include "shared-logic/modules/case/CasePrice.h"

#include <algorithm>
#include <cstdio>

#include <cctype>
#include <cmath>
#include "backend/services/SharedTimeContextService.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "menu/rewards/WalletService.h"
#include "shared-logic/base/DateTimeUtils.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/definitions/records/ItemCaseDef.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"
#include "ui/signals/CaseSignalSources.h"
#include "ui/signals/ClickSignals.h"
#include "ui/tabs/TabContainerView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

namespace {

// The order of this list matters, as callers match its index with that of a shop item. A null
// section gives an empty list, and the fill loops then do nothing.
std::vector<engine::Ref<ui::ShopItemView>> ShopCardsOf(core::ViewsContainer* section) {
    std::vector<engine::Ref<ui::ShopItemView>> cards;
    if (section)
        for (auto* card : section->GetViews<ui::ShopItemView>()) cards.emplace_back(card);
    return cards;
}

template <class TSection>
TSection* ShopSectionOf(const ShopTabContext& context) {
    return context.ShopPanel ? context.ShopPanel->GetView<TSection>() : nullptr;
}

// "hh:mm:ss" of a countdown, the hours not wrapped at a day.
std::string ShopClockText(const rt::TimeSpan& left) {
    // Time already over counts as 0 and fractions of a second are cut. 90061 seconds print as
    // "25:01:01": 25 full hours, 1501 % 60 minutes and 1 second.
    const auto total = static_cast<long long>(std::max(left.TotalSeconds(), 0.0));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// "05h 07m" above an hour, else "07m 09s".
std::string OfferClockText(const rt::TimeSpan& left) {
    const auto total = static_cast<long long>(std::max(left.TotalSeconds(), 0.0));
    char text[32];
    if (total / 3600 > 1)
        std::snprintf(text, sizeof text, "%02lldh %02lldm", total / 3600, total / 60 % 60);
    else
        std::snprintf(text, sizeof text, "%02lldm %02llds", total / 60, total % 60);
    return text;
}

}  // namespace

void ResourcesTabController::OnInjected() {
    auto* resources = ShopSectionOf<ui::ResourcesTabView>(_Context);
    core::ViewsContainer* root = resources ? static_cast<core::ViewsContainer*>(resources)
                                           : static_cast<core::ViewsContainer*>(_Context.ShopPanel.get());
    _HardItems = ShopCardsOf(root ? root->GetView<ui::HardCurrencyTabView>() : nullptr);
    _SoftItems = ShopCardsOf(root ? root->GetView<ui::SoftCurrencyTabView>() : nullptr);
}

void ResourcesTabController::UpdateTab(const rt::Nullable<ItemList>& items) {
    if (!items) return;
    std::vector<Definitions> hard;
    std::vector<Definitions> soft;
    for (const auto& item : *items) {
        if (!item) continue;
        Definitions defs = DefinitionsOf(item->ItemId.ValueOr(std::string()));
        const auto group = defs ? defs->Get<shared::ItemGroupDef>() : nullptr;
        if (!group) continue;
        // The group is compared part by part with the whole words, so an item can go to both lists
        // or to neither. One without a group definition has been left out above.
        const auto& parts = group->GroupArray();
        if (std::find(parts.begin(), parts.end(), "Hard") != parts.end()) hard.push_back(defs);
        if (std::find(parts.begin(), parts.end(), "Soft") != parts.end()) soft.push_back(defs);
    }
    // Stops at the shorter of the two: with 5 hard items and 3 cards the last 2 items are not
    // shown, and with 2 items the third card keeps what it had.
    for (std::size_t i = 0; i < hard.size() && i < _HardItems.size(); ++i)
        SetShopItem(_HardItems[i].get(), hard[i], true);
    for (std::size_t i = 0; i < soft.size() && i < _SoftItems.size(); ++i)
        SetShopItem(_SoftItems[i].get(), soft[i], true);
}

DailyTabController::~DailyTabController() {
    Dispose();
}

void DailyTabController::OnInjected() {
    auto* daily = ShopSectionOf<ui::DailyTabView>(_Context);
    _DailyItems = ShopCardsOf(daily);
    _RefreshTextView = engine::Ref<ui::ShopTimeRefreshTextView>(
        daily ? daily->GetView<ui::ShopTimeRefreshTextView>() : nullptr);
}

void DailyTabController::UpdateTab(const rt::Nullable<ItemList>& items) {
    // The old countdown stops first, even when no new list follows, so that two timers do not
    // write to the same text.
    Dispose();
    if (!items) return;
    if (!items->empty() && items->front() && _Context.SharedTime) {
        // The first item's expiry stands for the whole tab. An empty list, a null first item or a
        // missing clock gives no countdown, but the cards are still filled.
        const double seconds = (items->front()->ExpiredTime() - _Context.SharedTime->UtcNow()).TotalSeconds();
        // Held weakly: the timer's callback does not keep the signal bus alive and does nothing
        // once the bus is gone.
        std::weak_ptr<core::SignalBus> bus = _Context.SignalBus;
        _Timer = std::make_shared<ShopTimer>(_Context.EventProvider.get(), seconds, [bus] {
            if (auto signals = bus.lock())
                signals->FireSignal(
                    std::make_shared<shared::UpdateShopTabSharedLogicSignal>(shared::ShopTabType::Daily));
        });
        engine::Ref<ui::ShopTimeRefreshTextView> text = _RefreshTextView;
        _Timer->OnSecondTick.Add([text](const rt::TimeSpan& left, ShopTimer&) {
            if (text) text->set_Text(ShopClockText(left));
        });
        _Timer->Run();
    }
    for (std::size_t i = 0; i < items->size() && i < _DailyItems.size(); ++i)
        if (const auto& item = (*items)[i])
            SetShopItem(_DailyItems[i].get(), DefinitionsOf(item->ItemId.ValueOr(std::string())),
                        item->IsAvailableForBuy());
}

void DailyTabController::BuyConsumableHandler(const shared::ItemPackDef& pack,
                                              const shared::ItemIapDef* store, ui::ShopItemView* card,
                                              BuyStrategy strategy, const std::string& currencyId,
                                              std::int32_t cost) {
    SetItemSoldState(card);
    TabControllerBase::BuyConsumableHandler(pack, store, card, strategy, currencyId, cost);
}

void DailyTabController::Dispose() {
    // Can be called repeatedly, since the reset pointer makes later calls do nothing. UpdateTab,
    // the service's unload and the destructor all come through here.
    if (_Timer) _Timer->Dispose();
    _Timer.reset();
}

}  // namespace fox::menu

namespace fox::menu {

OffersTabController::~OffersTabController() {
    Dispose();
}

void OffersTabController::OnInjected() {
    // The template is loaded once and copied for each offer. Without it the sections are still
    // switched on and off and their timers still run, but they get no card.
    if (auto* prefab = engine::Resources::Load<engine::GameObject>(kOfferTemplate))
        _ItemOfferTemplate = engine::Ref<ui::ShopTabView>(prefab->GetComponent<ui::ShopTabView>());
    else
        core::ConsoleLog::LogError(std::string("No offer card template at ") + kOfferTemplate);
    if (_Context.ShopPanel)
        for (auto* section : _Context.ShopPanel->GetViews<ui::OffersTabView>())
            _OffersTabViews.emplace_back(section);
    // The click fills the tab only while _FillOnOpen is set; Fill clears it, so later clicks do
    // nothing here. The subscription names `this` as its owner, which is how Dispose ends it.
    if (_Context.SignalBus)
        _Context.SignalBus->Subscribe<ui::ToShopClickSignal>(
            [this](const ui::ToShopClickSignal&) {
                if (_FillOnOpen) Fill();
            },
            this);
}

void OffersTabController::UpdateTab(const rt::Nullable<ItemList>& items) {
    // A copy is kept because Order sorts it in place and Fill may read it again on a shop click.
    // An unset list becomes an empty one, which hides the sections.
    _ShopItems = items ? *items : ItemList{};
    if (_OfferPrioritySettings) _OfferPrioritySettings->Order(_ShopItems);
    Fill();
}

void OffersTabController::Fill() {
    // Only the first fill follows the shop's opening; the subscription stays, as a listener must not
    // leave the list its signal is being delivered to.
    _FillOnOpen = false;
    // The old timers go first, as the texts they write to belong to cards destroyed below.
    DisposeTimers();
    // Section i shows offer i: with 2 offers and 3 sections the third is switched off, and offers
    // beyond the last section are not shown.
    for (std::size_t i = 0; i < _OffersTabViews.size(); ++i)
        if (auto* section = _OffersTabViews[i].get(); section && section->gameObject())
            section->gameObject()->SetActive(i < _ShopItems.size());
    for (std::size_t j = 0; j < _ShopItems.size() && j < _OffersTabViews.size(); ++j) {
        const auto& item = _ShopItems[j];
        auto* container = _OffersTabViews[j] ? _OffersTabViews[j]->GetView<ui::TabContainerView>() : nullptr;
        if (!item || !container) continue;
        for (auto* old : container->GetViews<ui::ShopTabView>())
            if (old->gameObject()) engine::Object::Destroy(old->gameObject());
        auto& views = container->Views;
        // The destroyed cards must leave the container's own list as well. The dynamic_cast tells
        // cards from other kinds of views, which remove_if keeps in their order before erase cuts
        // off the rest.
        views.erase(
            std::remove_if(views.begin(), views.end(),
                           [](const auto& view) { return dynamic_cast<ui::ShopTabView*>(view.get()); }),
            views.end());
        ui::ShopTabView* card = nullptr;
        if (_ItemOfferTemplate && _ItemOfferTemplate->gameObject()) {
            auto* copy =
                engine::Object::Instantiate(_ItemOfferTemplate->gameObject(), container->transform());
            copy->transform()->SetAsFirstSibling();
            card = copy->GetComponent<ui::ShopTabView>();
            container->AddView(card);
        }
        SetOfferItem(card, DefinitionsOf(item->ItemId.ValueOr(std::string())));
        if (!_Context.SharedTime) continue;
        std::weak_ptr<core::SignalBus> bus = _Context.SignalBus;
        auto timer = std::make_shared<ShopTimer>(
            _Context.EventProvider.get(),
            (item->ExpiredTime() - _Context.SharedTime->UtcNow()).TotalSeconds(), [bus] {
                if (auto signals = bus.lock())
                    signals->FireSignal(std::make_shared<shared::UpdateShopTabSharedLogicSignal>(
                        shared::ShopTabType::Offers));
            });
        // The handler finds its text through the address of the ticking timer. Capturing the
        // shared pointer instead would make the timer hold itself alive. Capturing `this` relies
        // on the destructor, which disposes the timers.
        timer->OnSecondTick.Add([this](const rt::TimeSpan& left, ShopTimer& ticking) {
            const auto found = std::find_if(_Timers.begin(), _Timers.end(),
                                            [&](const auto& entry) { return entry.first.get() == &ticking; });
            if (found == _Timers.end()) {
                core::ConsoleLog::Log("Cant find shop timerin dict");
                return;
            }
            if (found->second) found->second->set_Text(OfferClockText(left));
        });
        // Entered before Run, because a tick looks its text up in _Timers. Without a card the
        // entry holds an empty text, and the timer still runs to ask for the refresh at its end.
        _Timers.emplace(timer, engine::Ref<ui::ShopTimeRefreshTextView>(
                                   card ? card->GetView<ui::ShopTimeRefreshTextView>() : nullptr));
        timer->Run();
    }
}

void OffersTabController::Dispose() {
    // Needed because the click handler captures `this`: a click after the controller is gone would
    // otherwise reach a dead object.
    if (_Context.SignalBus) _Context.SignalBus->UnSubscribeFromAll(this);
    DisposeTimers();
}

void OffersTabController::DisposeTimers() {
    for (auto& [timer, text] : _Timers) timer->Dispose();
    _Timers.clear();
}

}  // namespace fox::menu

namespace fox::menu {

namespace {

void ShowChestPart(core::CanvasGroupView* view, bool shown) {
    if (view) view->SetActive(shown, 0.0f, {}, true);
}

std::string ChestUpper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

ChestsTabController::~ChestsTabController() {
    Dispose();
}

void ChestsTabController::OnInjected() {
    core::ViewsContainer* section = _Context.ShopPanel && _Section ? _Section(*_Context.ShopPanel) : nullptr;
    _ChestViews = ShopCardsOf(section);
}

void ChestsTabController::SetAdCaseState(ui::ShopItemView& card, AdCaseState state) {
    auto* play = card.GetView<AdCasePlayCanvasView>();
    auto* ready = card.GetView<AdCaseReadyCanvasView>();
    auto* cooldown = card.GetView<AdCaseCooldownCanvasView>();
    // All three overlays are hidden first, so nothing of the former state stays. The casts give
    // the list one element type, and ShowChestPart skips an overlay the card does not have.
    for (core::CanvasGroupView* overlay :
         {static_cast<core::CanvasGroupView*>(play), static_cast<core::CanvasGroupView*>(ready),
          static_cast<core::CanvasGroupView*>(cooldown)})
        ShowChestPart(overlay, false);
    switch (state) {
        case AdCaseState::Cooldown:
            ShowChestPart(cooldown, true);
            // Seen but not pressed while the cooldown runs.
            if (play) {
                play->SetActive(true, 0.0f);
                play->set_BlockRaycast(false);
            }
            break;
        case AdCaseState::Ready: ShowChestPart(ready, true); break;
        case AdCaseState::Play:
            if (play) {
                play->SetActive(true, 0.0f);
                play->set_BlockRaycast(true);
            }
            break;
    }
}

void ChestsTabController::UpdateTab(const rt::Nullable<ItemList>& items) {
    for (std::size_t i = 0; i < _ChestViews.size(); ++i) {
        ui::ShopItemView* card = _ChestViews[i].get();
        if (!card) continue;
        // Cards without an item are hidden, unlike in the resources and daily tabs, and an unset
        // list hides them all. The flag also guards the dereferences in the call to FillChest.
        const bool shown = items && i < items->size() && (*items)[i];
        if (card->gameObject()) card->gameObject()->SetActive(shown);
        if (shown) FillChest(*card, *(*items)[i]);
    }
}

void ChestsTabController::FillChest(ui::ShopItemView& card, const shared::ShopItem& item) {
    const std::string id = item.ItemId.ValueOr(std::string());
    const Definitions defs = DefinitionsOf(id);
    const auto caseDef = defs ? defs->Get<shared::ItemCaseDef>() : nullptr;
    const auto currency = defs ? defs->Get<shared::ItemCurrencyDef>() : nullptr;
    if (!caseDef || !currency) {
        core::ConsoleLog::LogError("Chest without case or currency definition: " + id);
        return;
    }
    const bool advert = caseDef->Group.ValueOr(std::string()) == "Ad";
    ShowChestPart(card.GetView<MainCaseView>(), !advert);
    if (auto* price = card.GetView<ui::CurrencyWidgetView>(); price && price->gameObject())
        price->gameObject()->SetActive(!advert);
    ShowChestPart(card.GetView<AdCaseView>(), advert);
    ShowChestPart(card.GetView<AdLabelView>(), false);
    const std::string currencyId = currency->Currency.ValueOr(std::string());
    if (advert) {
        if (auto* open = card.GetView<ui::OpenCaseSignalSource>()) open->CaseId = id;
        const auto& data = _Context.ClientData;
        const auto inventory =
            data && data->InventorySharedData ? data->InventorySharedData->Inventory : nullptr;
        const auto held = inventory ? shared::inventory::FirstWithDefId(*inventory, id) : nullptr;
        const auto amountData = held ? held->GetData<shared::protocol::AmountData>() : nullptr;
        const std::int64_t amount = amountData ? amountData->Amount : 0;
        // The cooldown is asked for by group and not by case id, so chests of the advert group get
        // the same end. 0 means that none is running.
        const std::int64_t ends =
            _Prices.CooldownEnd ? _Prices.CooldownEnd(caseDef->Group.ValueOr(std::string())) : 0;
        const std::int64_t now =
            _Context.SharedTime ? shared::DateTimeUtils::TotalSeconds(_Context.SharedTime->UtcNow()) : 0;
        // A held chest wins over the clock: an amount of 1 gives Ready even during the cooldown.
        // With an amount of 0, now 940 and end 1000 give Cooldown and a countdown of 60 seconds,
        // while now 1000 gives Play.
        if (amount == 0 && now < ends) {
            SetAdCaseState(card, AdCaseState::Cooldown);
            // A refresh during the cooldown comes here again for the same id, so the running timer
            // is stopped before its map entry is overwritten.
            if (auto old = _ShopTimers.find(id); old != _ShopTimers.end()) old->second->Dispose();
            std::weak_ptr<core::SignalBus> bus = _Context.SignalBus;
            auto timer = std::make_shared<ShopTimer>(
                _Context.EventProvider.get(), static_cast<double>(ends - now), [bus] {
                    if (auto signals = bus.lock()) {
                        // Both chest tabs are refreshed, as this class serves either one and the
                        // callback does not know which holds the card.
                        signals->FireSignal(std::make_shared<shared::UpdateShopTabSharedLogicSignal>(
                            shared::ShopTabType::VerticalChests));
                        signals->FireSignal(std::make_shared<shared::UpdateShopTabSharedLogicSignal>(
                            shared::ShopTabType::Chests));
                    }
                });
            engine::Ref<ui::ShopTimeRefreshTextView> text(card.GetView<ui::ShopTimeRefreshTextView>());
            timer->OnSecondTick.Add([text](const rt::TimeSpan& left, ShopTimer&) {
                if (text) text->set_Text(ShopClockText(left));
            });
            _ShopTimers[id] = timer;
            timer->Run();
        }
        const std::int32_t balance =
            _Context.Wallet ? _Context.Wallet->GetCurrencyFromInventory(currencyId) : 0;
        if (auto* view = card.GetView<AdsCaseCurrencyView>()) view->set_Text(std::to_string(balance));
        if (auto* view = card.GetView<AdsCaseMaxCurrencyView>())
            view->set_Text(std::to_string(currency->Cost));
        // The cost must be above 0 to divide by it, and the casts avoid integer division: a
        // balance of 3 with a cost of 5 fills 0.6 of the line.
        if (auto* line = card.GetView<AdsCaseProgressLineView>(); line && line->Image() && currency->Cost > 0)
            line->Image()->set_fillAmount(static_cast<float>(balance) / static_cast<float>(currency->Cost));
        if (amount == 0 && now >= ends) {
            SetAdCaseState(card, AdCaseState::Play);
            ShowChestPart(card.GetView<AdLabelView>(), true);
        }
        if (amount > 0) SetAdCaseState(card, AdCaseState::Ready);
    }
    if (auto* buy = card.GetView<BuyShopCaseSignalSource>()) buy->CaseId = id;
    ui::ViewExtensions::ProcessItemHeader(&card, Localized("ItemsVisualName/" + id));
    // Only a case marked IsDoublePrice asks for a multiplier; the others count with 1.0. A price
    // that cannot be worked out from it is shown as 0.
    const float multiplier =
        caseDef->IsDoublePrice && _Prices.PriceMultiplier ? _Prices.PriceMultiplier(id) : 1.0f;
    // The price the case service charges and the back-end checks.
    const std::int32_t price = shared::CasePrice::Of(multiplier, currency->Cost).value_or(0);
    for (auto* count : card.GetViews<ui::CurrencyCountTextView>()) count->set_Text(std::to_string(price));
    if (caseDef->IsDoublePrice) {
        // The badge depends on the case's own MaxSaleMultiplier, while the text is written either
        // way. A multiplier of 0.75 gives (1 - 0.75) * 100 and so "25%"; the cast cuts fractions.
        if (auto* sale = card.GetView<ui::SaleView>())
            sale->SetActive(multiplier < caseDef->MaxSaleMultiplier, ui::ViewExtensions::kFadeDuration);
        if (auto* text = card.GetView<ui::SaleTextView>())
            text->set_Text(ChestUpper(Localized("Common/Sale")) + " " +
                           std::to_string(static_cast<int>((1.0f - multiplier) * 100.0f)) + "%");
    }
    if (_Context.Defs) {
        // The icon comes from the currency's own definition, not from the case's. The lookup gives
        // a pointer to a pointer, so both levels are tested.
        const auto* own = _Context.Defs->TryGetValue(currencyId);
        const auto currencyIcon = own && *own ? (*own)->Get<shared::ItemIconDef>() : nullptr;
        if (auto* image = card.GetView<ui::CurrencyImageView>(); image && image->Image() && currencyIcon)
            image->Image()->set_sprite(
                ui::ViewExtensions::LoadIcon(currencyIcon->IconPath.ValueOr(std::string())));
    }
    // defs needs no test here, since caseDef came out of it and was checked at the top.
    const auto caseIcon = defs->Get<shared::ItemIconDef>();
    if (auto* icon = card.GetView<CaseIconView>(); icon && icon->Image() && caseIcon)
        icon->Image()->set_sprite(ui::ViewExtensions::LoadIcon(caseIcon->IconPath.ValueOr(std::string())));
}

void ChestsTabController::Dispose() {
    // Each timer is stopped before the map lets go of it. A second call finds an empty map, which
    // the destructor relies on after the service has already disposed the controller.
    for (auto& [id, timer] : _ShopTimers) timer->Dispose();
    _ShopTimers.clear();
}

}  // namespace fox::menu
