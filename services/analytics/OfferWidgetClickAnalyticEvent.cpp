/*
 * Keeps a stored record for each offer in the shop's Offers tab, counting its views and the
 * matches started while it is listed, and fires an OfferWidgetClickAnalyticSignal when its widget
 * is clicked or its splash is reported. Shop updates add and drop records, game starts raise the
 * match counts, and both kinds of view end in Seen. An offer instance is known by its ItemId
 * together with its CreateTimestamp as text. The records live in _OfferLocalInfosContainer, which
 * the constructor loads and the handlers save after changing it.
 */
#include "services/analytics/OfferWidgetClickAnalyticEvent.h"

#include <algorithm>

#include "core/scenes/UnloadedSceneSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "menu/shop/ShopSignals.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/shop/ShopModule.h"
#include "shared-logic/records/Shop.h"
#include "shared-logic/records/ShopItem.h"

namespace fox::services::analytics {

OfferWidgetClickAnalyticEvent::OfferWidgetClickAnalyticEvent(const AnalyticsEventSources& sources)
    : _SignalBus(sources.SignalBus),
      _ExperienceModule(sources.Module<shared::ExperienceModule>()),
      _ShopModule(sources.Module<shared::ShopModule>()),
      _Storage(sources.Storage) {
    if (_Storage)
        _OfferLocalInfosContainer = _Storage->LoadData<backend::OfferLocalInfoContainer>(
            OFFERS_LOCAL_INFO_KEY, std::make_shared<backend::OfferLocalInfoContainer>());
    // Covers both missing storage and a null load result. From here on the container is not null,
    // which Infos and GetOfferLocalInfo rely on when they dereference it unchecked.
    if (!_OfferLocalInfosContainer)
        _OfferLocalInfosContainer = std::make_shared<backend::OfferLocalInfoContainer>();
    if (_SignalBus) {
        links_ += _SignalBus->Subscribe<&OfferWidgetClickAnalyticEvent::OnSplashShown>(this);
        links_ += _SignalBus->Subscribe<&OfferWidgetClickAnalyticEvent::OnWidgetClick>(this);
        links_ +=
            _SignalBus->Subscribe<matchnet::GameStartedSignal, &OfferWidgetClickAnalyticEvent::OnGameStarted>(
                this);
        links_ += _SignalBus->Subscribe<&OfferWidgetClickAnalyticEvent::OnSceneUnloaded>(this);
    }
    if (_ShopModule && _ShopModule->ShopUpdated)
        links_ += _ShopModule->ShopUpdated->SubscribeScoped(
            [this](const shared::ShopTabType& tab) { OnShopUpdated(tab); });
    if (core::UnityEventProvider* frames = sources.Frames())
        links_ += frames->OnAppQuit().Subscribe([this] { Save(); });
}

OfferWidgetClickAnalyticEvent::~OfferWidgetClickAnalyticEvent() = default;

// Creates the list on first use and returns a reference into the container, so changes made
// through it are what Save writes.
std::vector<std::shared_ptr<backend::OfferLocalInfo>>& OfferWidgetClickAnalyticEvent::Infos() {
    if (!_OfferLocalInfosContainer->OfferLocalInfos.HasValue())
        _OfferLocalInfosContainer->OfferLocalInfos = std::vector<std::shared_ptr<backend::OfferLocalInfo>>{};
    return *_OfferLocalInfosContainer->OfferLocalInfos;
}

// Both parts of the key must match: offer A created at 100 and offer A created at 200 are separate
// records with separate counts. Unlike Infos, the lookup leaves a missing list missing.
std::shared_ptr<backend::OfferLocalInfo> OfferWidgetClickAnalyticEvent::GetOfferLocalInfo(
    const std::string& offerId, std::int64_t uniqueId) const {
    if (!_OfferLocalInfosContainer->OfferLocalInfos.HasValue()) return nullptr;
    const std::string unique = std::to_string(uniqueId);
    for (const auto& info : *_OfferLocalInfosContainer->OfferLocalInfos)
        if (info && info->OfferId == offerId && info->UniqueId == unique) return info;
    return nullptr;
}

void OfferWidgetClickAnalyticEvent::Save() {
    if (_Storage) _Storage->SaveData(OFFERS_LOCAL_INFO_KEY, _OfferLocalInfosContainer);
}

// Brings the records in line with the tab. With A@100 and B@200 on offer and A@50 and A@100
// stored, A@50 is dropped, A@100 keeps its counts and B@200 gets a new record.
void OfferWidgetClickAnalyticEvent::OnShopUpdated(shared::ShopTabType tab) {
    if (tab != shared::ShopTabType::Offers || !_ShopModule) return;
    const auto items = _ShopModule->GetShopItems(shared::ShopTabType::Offers);
    const auto inTab = [&](const std::string& offerId, const std::string& uniqueId) {
        if (!items.HasValue()) return false;
        return std::any_of(items->begin(), items->end(), [&](const std::shared_ptr<shared::ShopItem>& item) {
            return item && item->ItemId == offerId && std::to_string(item->CreateTimestamp) == uniqueId;
        });
    };
    auto& infos = Infos();
    // Null records go as well. When the shop returns no list, inTab is false throughout and the
    // records are all dropped.
    std::erase_if(infos, [&](const std::shared_ptr<backend::OfferLocalInfo>& info) {
        return !info || !inTab(info->OfferId.ValueOr(std::string()), info->UniqueId.ValueOr(std::string()));
    });
    if (items.HasValue())
        for (const auto& item : *items) {
            if (!item || !item->ItemId.HasValue()) continue;
            // The lookup also sees records pushed earlier in this loop, so an instance listed
            // twice in the tab still gets one record.
            if (GetOfferLocalInfo(*item->ItemId, item->CreateTimestamp)) continue;
            auto info = std::make_shared<backend::OfferLocalInfo>();
            info->OfferId = item->ItemId;
            info->UniqueId = std::to_string(item->CreateTimestamp);
            infos.push_back(std::move(info));
        }
    Save();
}

void OfferWidgetClickAnalyticEvent::OnGameStarted(
    const std::shared_ptr<matchnet::GameStartedSignal>& /*signal*/) {
    // Raises the count of every listed offer, viewed or not; the number is later reported with the
    // offer's next view.
    for (const auto& info : Infos())
        if (info) info->MatchesSinceVisible += 1;
    Save();
}

void OfferWidgetClickAnalyticEvent::OnSceneUnloaded(const core::UnloadedSceneSignal& signal) {
    // Leaving the menu is one more save point; other scenes unloading are ignored.
    if (signal.UnloadedSceneType == core::SceneType::Menu) Save();
}

void OfferWidgetClickAnalyticEvent::OnWidgetClick(const menu::OfferWidgetClickSignal& signal) {
    if (!signal.OfferShopItem) return;
    Seen(signal.OfferShopItem->ItemId.ValueOr(std::string()), signal.OfferShopItem.get());
}

// The signal is used for its offer id alone, so the instance has to be looked up in the tab; if
// several share the id, the first one is taken.
void OfferWidgetClickAnalyticEvent::OnSplashShown(const menu::SplashOfferShownSignal& signal) {
    std::shared_ptr<shared::ShopItem> found;
    const auto items = _ShopModule ? _ShopModule->GetShopItems(shared::ShopTabType::Offers)
                                   : rt::Nullable<shared::Shop::ItemList>();
    if (items.HasValue())
        for (const auto& item : *items)
            if (item && item->ItemId == signal.OfferId) {
                found = item;
                break;
            }
    Seen(signal.OfferId, found.get());
}

void OfferWidgetClickAnalyticEvent::Seen(const std::string& offerId, const shared::ShopItem* item) {
    // Null when there is no item or no record for it; the event is still sent then, with both
    // counts 0.
    const auto info = item ? GetOfferLocalInfo(offerId, item->CreateTimestamp) : nullptr;
    if (info) {
        // Counted before the event is filled in, so the total includes this view: a record at 2 is
        // saved and sent as 3.
        info->ViewsTotal += 1;
        Save();
    }
    if (!_SignalBus) return;
    auto event = std::make_shared<OfferWidgetClickAnalyticSignal>();
    event->OfferId = offerId;
    // A splash of an offer the tab no longer holds has no instance to name.
    if (item) event->UniqueId = std::to_string(item->CreateTimestamp);
    event->ViewsTotal = info ? info->ViewsTotal : 0;
    event->PlayerLevel = _ExperienceModule ? _ExperienceModule->Level() : 0;
    event->MatchesSinceVisible = info ? info->MatchesSinceVisible : 0;
    _SignalBus->FireSignal(event);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::OfferWidgetClickAnalyticEvent)
