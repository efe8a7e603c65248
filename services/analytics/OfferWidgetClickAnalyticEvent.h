#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/records/OfferLocalInfoContainer.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsEventSources.h"
#include "shared-logic/records/ShopTabType.h"

namespace fox::shared {
class ExperienceModule;
class ShopModule;
class ShopItem;
}  // namespace fox::shared
namespace fox::menu {
struct OfferWidgetClickSignal;
struct SplashOfferShownSignal;
}  // namespace fox::menu
namespace fox::matchnet {
class GameStartedSignal;
}
namespace fox::core {
struct UnloadedSceneSignal;
}

namespace fox::services::analytics {

// Every lobby offer click and every splash closed or accepted as "OfferWidgetClick", with how often
// that offer was seen and the matches started since it appeared. The offers of the shop's offers tab
// are tracked in the device's storage, each offer instance by its id and creation time, and saved at
// every change so that a killed app keeps the counts.
class OfferWidgetClickAnalyticEvent final : public rt::Object {
    FOX_CLASS(OfferWidgetClickAnalyticEvent, "FG.Analytics.OfferWidgetClickAnalyticEvent", rt::Object)
public:
    static constexpr const char* OFFERS_LOCAL_INFO_KEY = "OFFERS_LOCAL_INFO_KEY";

    explicit OfferWidgetClickAnalyticEvent(const AnalyticsEventSources& sources);
    ~OfferWidgetClickAnalyticEvent() override;

    // The first entry of the offer instance, or null.
    std::shared_ptr<backend::OfferLocalInfo> GetOfferLocalInfo(const std::string& offerId,
                                                               std::int64_t uniqueId) const;
    const backend::OfferLocalInfoContainer& Tracked() const { return *_OfferLocalInfosContainer; }

private:
    void OnShopUpdated(shared::ShopTabType tab);
    void OnGameStarted(const std::shared_ptr<matchnet::GameStartedSignal>& signal);
    void OnWidgetClick(const menu::OfferWidgetClickSignal& signal);
    void OnSplashShown(const menu::SplashOfferShownSignal& signal);
    void OnSceneUnloaded(const core::UnloadedSceneSignal& signal);
    void Seen(const std::string& offerId, const shared::ShopItem* item);
    std::vector<std::shared_ptr<backend::OfferLocalInfo>>& Infos();
    void Save();

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<shared::ExperienceModule> _ExperienceModule;
    std::shared_ptr<shared::ShopModule> _ShopModule;
    std::shared_ptr<core::IStorage> _Storage;
    std::shared_ptr<backend::OfferLocalInfoContainer> _OfferLocalInfosContainer;
    rt::ScopedSubscriptions links_;  // last: they end before what the handlers use
};

}  // namespace fox::services::analytics
