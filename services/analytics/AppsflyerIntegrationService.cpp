/*
 * Starts the attribution SDK with values from the settings and reports purchases to it as
 * af_purchase events. Load hands over the developer key, debug mode and app id before it calls
 * Start. IAPEvent refills one argument list for each purchase, with the localized price turned
 * into plain number text.
 */
#include "services/analytics/AppsflyerIntegrationService.h"

#include <algorithm>

#include "core/helpers/Utils.h"
#include "engine/app/Application.h"

namespace fox::services::analytics {

namespace {

// Overwrites the value of a key already in the list. An unknown key is ignored, so the list must
// hold its keys beforehand.
void SetPurchaseArg(platform::analytics::EventParameters& args, std::string_view key, std::string value) {
    for (auto& [name, current] : args)
        if (name == key) {
            current = std::move(value);
            return;
        }
}

}  // namespace

std::string AppsflyerIntegrationService::FormatRevenueString(std::optional<std::string_view> value) {
    std::string text(value.value_or(std::string_view()));
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        // This space takes two bytes in UTF-8, hence the extra step of i. At the last byte compare
        // sees just that one, so it can't match.
        if (text.compare(i, 2, "\xC2\xA0") == 0) {  // U+00A0, the no-break space
            ++i;
            continue;
        }
        plain += text[i];
    }
    std::string trimmed = core::Utils::TrimNotNumericSymbols(plain);
    // Brings both decimal styles to dots: "1 234,56" arrives as "1234,56" and becomes "1234.56",
    // while "1,234.56" becomes "1.234.56", which is why the next step keeps just the last dot.
    std::replace(trimmed.begin(), trimmed.end(), ',', '.');
    return core::Utils::RemoveCharsExceptLast(trimmed, ".").value_or(std::string());
}

void AppsflyerIntegrationService::Load() {
    _AppsFlyerSettings =
        _SettingsGameService ? _SettingsGameService->GetSettings<AppsFlyerSettings>() : nullptr;
    if (!_Attribution) return;
    const std::string devKey = _AppsFlyerSettings ? _AppsFlyerSettings->DevKey : std::string();
    _Attribution->SetDeveloperKey(devKey);
    // The SDK's debug mode is for developer builds only.
    if (engine::Application::Current().isDebugBuild()) _Attribution->SetIsDebug(true);
    _Attribution->SetAppId(_AppsFlyerSettings ? _AppsFlyerSettings->AndroidPackageName : std::string());
    _Attribution->Start(devKey, std::string(kCallbackReceiver));
}

void AppsflyerIntegrationService::IAPEvent(const menu::purchases::PurchaseInfo& purchaseInfo) {
    if (!AnalyticsEnabled() || !_Attribution) return;
    SetPurchaseArg(_PurchaseEventArgs, "af_content_id", purchaseInfo.ProductId);
    SetPurchaseArg(_PurchaseEventArgs, "af_revenue", FormatRevenueString(purchaseInfo.LocalizedPriceString));
    SetPurchaseArg(_PurchaseEventArgs, "af_currency", purchaseInfo.IsoCurrencyCode);
    _Attribution->TrackEvent("af_purchase", _PurchaseEventArgs);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::AppsflyerIntegrationService)
