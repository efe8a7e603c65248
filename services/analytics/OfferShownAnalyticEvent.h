#pragma once

#include <memory>

#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsEventSources.h"

namespace fox::shared {
class ExperienceModule;
}
namespace fox::menu {
struct SplashOfferShownSignal;
}

namespace fox::services::analytics {

// Every offer splash closed or accepted as "ОfferShown", with how it ended.
class OfferShownAnalyticEvent final : public rt::Object {
    FOX_CLASS(OfferShownAnalyticEvent, "FG.Analytics.OfferShownAnalyticEvent", rt::Object)
public:
    explicit OfferShownAnalyticEvent(const AnalyticsEventSources& sources);
    ~OfferShownAnalyticEvent() override;

private:
    void OnSplashShown(const menu::SplashOfferShownSignal& signal);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<shared::ExperienceModule> _ExperienceModule;
    rt::ScopedSubscription link_;  // last: it ends before what the handler uses
};

}  // namespace fox::services::analytics
