#pragma once

#include <memory>

#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsEventSources.h"

namespace fox::shared {
class ExperienceModule;
class IAPShopModule;
class ItemsModule;
class ProgressionModule;
class StatisticsModule;
}  // namespace fox::shared
namespace fox::menu::purchases {
struct PendingPurchaseSignal;
}

namespace fox::services::analytics {

// Every completed store purchase as "InAppPurchase": where the player bought it (the UI history), the
// item's kind, the purchase's number and the recent matches' (deaths + assists) / kills. Made before the
// analytics service subscribes, so that it is sent before the purchase reaches the integrations.
class IAPEvent final : public rt::Object {
    FOX_CLASS(IAPEvent, "Common.Features.Analytics.Signals.IAPEvent", rt::Object)
public:
    explicit IAPEvent(const AnalyticsEventSources& sources);
    ~IAPEvent() override;

private:
    void OnPurchase(const menu::purchases::PendingPurchaseSignal& signal);
    rt::Nullable<std::string> ProductTypeOf(const std::string& productId) const;
    float RecentKDA() const;

    AnalyticsEventSources _Sources;
    std::shared_ptr<shared::ExperienceModule> _ExperienceModule;
    std::shared_ptr<shared::IAPShopModule> _IapShopModule;
    std::shared_ptr<shared::ProgressionModule> _ProgressionModule;
    std::shared_ptr<shared::StatisticsModule> _StatisticsModule;
    std::shared_ptr<shared::ItemsModule> _ItemsModule;
    rt::ScopedSubscription link_;  // last: it ends before what the handler uses
};

}  // namespace fox::services::analytics
