#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/di/DependencyTable.h"
#include "core/settings/SettingsGameService.h"
#include "platform/analytics/EventFields.h"
#include "platform/analytics/IAttribution.h"
#include "services/analytics/AnalyticsIntegrationService.h"
#include "services/analytics/AnalyticsSettings.h"

namespace fox::services::analytics {

// The install-attribution service: one "af_purchase" per store purchase, sent while analytics is
// enabled like every other send.
class AppsflyerIntegrationService final : public AnalyticsIntegrationService {
    FOX_CLASS(AppsflyerIntegrationService, "FG.Analytics.Integrations.AppsflyerIntegrationService",
              AnalyticsIntegrationService)
    FOX_DEPENDENCIES(AppsflyerIntegrationService, FOX_DEPENDENCY(_SettingsGameService),
                     FOX_DEPENDENCY(_Attribution))
public:
    static constexpr std::string_view kCallbackReceiver = "AppsFlyerTrackerCallbacks";

    // A shop price text as a plain decimal number: spaces and no-break spaces out, trimmed to its
    // digits, "," made ".", and every "." but the last removed ("1 234,56 €" and "$1,234.56" give
    // "1234.56").
    static std::string FormatRevenueString(std::optional<std::string_view> value);

    void Load() override;
    // Nothing to undo: the SDK keeps running.
    void Unload() override {}
    void IAPEvent(const menu::purchases::PurchaseInfo& purchaseInfo) override;

private:
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<platform::analytics::IAttribution> _Attribution;
    std::shared_ptr<AppsFlyerSettings> _AppsFlyerSettings;
    // Shared by all purchases, each setting its values.
    platform::analytics::EventParameters _PurchaseEventArgs = {{"af_content_id", "default"},
                                                               {"af_content_type", "default"},
                                                               {"af_revenue", "default"},
                                                               {"af_currency", "default"}};
};

}  // namespace fox::services::analytics
