#pragma once

#include <memory>
#include <string>

#include "backend/utils/IPlayerIdProvider.h"
#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "menu/rewards/AdSignals.h"
#include "platform/ads/IAdvertNetwork.h"

namespace fox::menu {

// Shows one rewarded advert on request and reports each step and the outcome as signals; only a
// skipped or finished advert counts as watched. Without an advert network (or with none ready) only the
// request is reported.
class AdsService final : public core::CoreContextService {
    FOX_CLASS(AdsService, "CorvidLib.SharedLogicClient.Common.Core.Features.Ads.AdsService",
              core::CoreContextService)
    FOX_DEPENDENCIES(AdsService, FOX_DEPENDENCY(_Network))
public:
    static constexpr const char* mySurfacingId = "rewardedVideo";
    static constexpr const char* GameId = "foxglove-rewarded";

    AdsService();
    ~AdsService() override;

    void Load() override;
    void Unload() override;

    // The network's finished callback.
    void OnAdFinished(const std::string& placement, platform::ads::ShowResult result);

private:
    class Listener;
    void OnShowAd(const ShowAdSignal& signal);
    void Step(const std::string& step);

    std::shared_ptr<platform::ads::IAdvertNetwork> _Network;
    // Whose advert it is, for the network's word to the back-end: found once the back-end's link is
    // bound, after this global service has loaded (absent in tests without one).
    std::shared_ptr<backend::IPlayerIdProvider> PlayerIds();
    std::shared_ptr<Listener> _Listener;
    AdSource _AdSource = AdSource::Currency;
};

}  // namespace fox::menu
