#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/di/DependencyTable.h"
#include "platform/analytics/IGameAnalytics.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/AnalyticsIntegrationService.h"
#include "services/analytics/GameAnalyticsQuery.h"

namespace fox::services::analytics {

// The game analytics service: a design event per level-up, a resource event per currency gain or
// spend, a business event per purchase with a usable receipt, and the A/B group as custom dimension 01.
class GameAnalyticsIntegrationService final : public AnalyticsIntegrationService {
    FOX_CLASS(GameAnalyticsIntegrationService, "FG.Analytics.Integrations.GameAnalyticsIntegrationService",
              AnalyticsIntegrationService)
    FOX_DEPENDENCIES(GameAnalyticsIntegrationService, FOX_DEPENDENCY(_GameAnalytics))
public:
    using Root = GameAnalyticsRoot;
    using Event = GameAnalyticsEvent;

    // The store receipt's payload entries a business event carries.
    struct ParsedReceipt {
        std::string json;
        std::string signature;
    };
    // None unless the receipt is a JSON object whose "Payload" text is a JSON object with the texts
    // "json" and "signature".
    static std::optional<ParsedReceipt> ParseReceipt(const std::string& receipt);

    void Load() override;
    void Unload() override;
    void SetABGroup(bool inTestGroup) override;
    void IAPEvent(const menu::purchases::PurchaseInfo& purchaseInfo) override;

    // The design event of a query, logged always and sent while enabled; the form with a value has no
    // caller.
    void SendDesignEvent(const GameAnalyticsQuery& query);
    void SendDesignEvent(const GameAnalyticsQuery& query, float value);

private:
    static const char* GroupName(bool inTestGroup) { return inTestGroup ? "GroupB" : "GroupA"; }
    void SendResourceEvent(const std::string& currency, std::int64_t delta, const std::string& itemType);

    std::shared_ptr<platform::analytics::IGameAnalytics> _GameAnalytics;
    rt::ScopedSubscriptions links_;  // last: the handlers use everything above
};

}  // namespace fox::services::analytics
