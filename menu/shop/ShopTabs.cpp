#include "menu/shop/ShopTabs.h"

#include <algorithm>
#include <cstdio>

#include "backend/services/SharedTimeContextService.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "ui/signals/ClickSignals.h"
#include "ui/tabs/TabContainerView.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"
#include "ui/views/LabelViews.h"

namespace fox::menu {

namespace {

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
        const auto& parts = group->GroupArray();
        if (std::find(parts.begin(), parts.end(), "Hard") != parts.end()) hard.push_back(defs);
        if (std::find(parts.begin(), parts.end(), "Soft") != parts.end()) soft.push_back(defs);
    }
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
    Dispose();
    if (!items) return;
    if (!items->empty() && items->front() && _Context.SharedTime) {
        const double seconds =
            (items->front()->ExpiredTime() - _Context.SharedTime->UtcNow()).TotalSeconds();
        std::weak_ptr<core::SignalBus> bus = _Context.SignalBus;
        _Timer = std::make_shared<ShopTimer>(_Context.EventProvider.get(), seconds, [bus] {
            if (auto signals = bus.lock())
                signals->FireSignal(std::make_shared<shared::UpdateShopTabSharedLogicSignal>(shared::ShopTabType::Daily));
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

void DailyTabController::BuyConsumableHandler(const shared::ItemPackDef& pack, const shared::ItemIapDef* store,
                                              ui::ShopItemView* card, BuyStrategy strategy,
                                              const std::string& currencyId, std::int32_t cost) {
    SetItemSoldState(card);
    TabControllerBase::BuyConsumableHandler(pack, store, card, strategy, currencyId, cost);
}

void DailyTabController::Dispose() {
    if (_Timer) _Timer->Dispose();
    _Timer.reset();
}

}  // namespace fox::menu

namespace fox::menu {

OffersTabController::~OffersTabController() {
    Dispose();
}

void OffersTabController::OnInjected() {
    if (auto* prefab = engine::Resources::Load<engine::GameObject>(kOfferTemplate))
        _ItemOfferTemplate = engine::Ref<ui::ShopTabView>(prefab->GetComponent<ui::ShopTabView>());
    else
        core::ConsoleLog::LogError(std::string("No offer card template at ") + kOfferTemplate);
    if (_Context.ShopPanel)
        for (auto* section : _Context.ShopPanel->GetViews<ui::OffersTabView>()) _OffersTabViews.emplace_back(section);
    if (_Context.SignalBus)
        _Context.SignalBus->Subscribe<ui::ToShopClickSignal>(
            [this](const ui::ToShopClickSignal&) {
                if (_FillOnOpen) Fill();
            },
            this);
}

void OffersTabController::UpdateTab(const rt::Nullable<ItemList>& items) {
    _ShopItems = items ? *items : ItemList{};
    const auto priority = [this](const std::shared_ptr<shared::ShopItem>& item) {
        return item && _OfferPrioritySettings ? _OfferPrioritySettings->PriorityOf(item->SlotType)
                                              : std::optional<std::int32_t>();
    };
    // Without a priority first; equal ones keep the shop's order.
    std::stable_sort(_ShopItems.begin(), _ShopItems.end(), [&](const auto& a, const auto& b) {
        const auto pa = priority(a);
        const auto pb = priority(b);
        if (!pa || !pb) return !pa && pb.has_value();
        return *pa < *pb;
    });
    Fill();
}

void OffersTabController::Fill() {
    // Only the first fill follows the shop's opening; the subscription stays, as a listener must not
    // leave the list its signal is being delivered to.
    _FillOnOpen = false;
    DisposeTimers();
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
        views.erase(std::remove_if(views.begin(), views.end(),
                                   [](const auto& view) { return dynamic_cast<ui::ShopTabView*>(view.get()); }),
                    views.end());
        ui::ShopTabView* card = nullptr;
        if (_ItemOfferTemplate && _ItemOfferTemplate->gameObject()) {
            auto* copy = engine::Object::Instantiate(_ItemOfferTemplate->gameObject(), container->transform());
            copy->transform()->SetAsFirstSibling();
            card = copy->GetComponent<ui::ShopTabView>();
            container->AddView(card);
        }
        SetOfferItem(card, DefinitionsOf(item->ItemId.ValueOr(std::string())));
        if (!_Context.SharedTime) continue;
        std::weak_ptr<core::SignalBus> bus = _Context.SignalBus;
        auto timer = std::make_shared<ShopTimer>(
            _Context.EventProvider.get(), (item->ExpiredTime() - _Context.SharedTime->UtcNow()).TotalSeconds(), [bus] {
                if (auto signals = bus.lock())
                    signals->FireSignal(
                        std::make_shared<shared::UpdateShopTabSharedLogicSignal>(shared::ShopTabType::Offers));
            });
        timer->OnSecondTick.Add([this](const rt::TimeSpan& left, ShopTimer& ticking) {
            const auto found = std::find_if(_Timers.begin(), _Timers.end(),
                                            [&](const auto& entry) { return entry.first.get() == &ticking; });
            if (found == _Timers.end()) {
                core::ConsoleLog::Log("Cant find shop timerin dict");
                return;
            }
            if (found->second) found->second->set_Text(OfferClockText(left));
        });
        _Timers.emplace(timer, engine::Ref<ui::ShopTimeRefreshTextView>(
                                   card ? card->GetView<ui::ShopTimeRefreshTextView>() : nullptr));
        timer->Run();
    }
}

void OffersTabController::Dispose() {
    if (_Context.SignalBus) _Context.SignalBus->UnSubscribeFromAll(this);
    DisposeTimers();
}

void OffersTabController::DisposeTimers() {
    for (auto& [timer, text] : _Timers) timer->Dispose();
    _Timers.clear();
}

}  // namespace fox::menu
