#pragma once

#include <memory>
#include <string>

#include "backend/records/DataCollection.h"
#include "backend/records/Response.h"
#include "backend/records/UsePromoResponse.h"
#include "backend/requests/IRequestQueue.h"
#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "core/localization/ILocalization.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/TuningFields.h"
#include "match-network/items/ItemsService.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/signals/ISharedLogicSignal.h"

namespace fox::shared {
class FoxglovePromoModule;
}

namespace fox::menu {

class PromocodeSignal;

// The build's promo settings: the asset "Config/PromocodeSettings". A code whose first word is the
// developer prefix is a developer console line, in developer mode only.
class PromocodeSettings final : public core::Settings {
    FOX_CLASS(PromocodeSettings, "Common.Features.Promo.PromocodeSettings", core::Settings)
public:
    std::string DeveloperPrefix = "!705";
    FOX_TUNING_ASSET(PromocodeSettings, FOX_TUNING_FIELD(DeveloperPrefix))
};

// Promo codes the player enters: the back-end says whether a code is valid and what it gives ("Promo");
// an activated code's bonus is the rules' promo command with the function and parameter of the
// back-end's answer (which the back-end checks again when the batch comes), and what the rules gave
// goes to the reward screen. A refusal is a localized notification with the code in it. In developer
// mode a code that starts with the developer prefix is a console line instead, and never leaves the
// client. Loaded with the back-end services for the run.
class PromocodeService final : public core::CoreContextService {
    FOX_CLASS(PromocodeService, "Common.Features.Promo.PromocodeService", core::CoreContextService)
    FOX_DEPENDENCIES(PromocodeService, FOX_DEPENDENCY(_RequestQueue), FOX_DEPENDENCY(_Localization),
                     FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_ItemsService),
                     FOX_DEPENDENCY(_SettingsGameService))
public:
    static constexpr const char* kPromoMethod = "Promo";

    void Load() override;
    void Unload() override;

    // The back-end's answer to a code; public for the request queue's completion and for tests.
    void OnPromoResponse(const std::string& promocode, const std::shared_ptr<S::Response>& response,
                         const std::shared_ptr<S::DataCollection>& data);
    // The localization key of a refusal's text; empty for ACTIVATED and unknown codes.
    static std::string ErrorKeyOf(S::PromoCodeResponseCode code);

private:
    void OnPromocode(const std::string& promocode);
    void OnPromocodeExecuted(const std::shared_ptr<shared::ISharedLogicSignal>& signal);
    std::string DeveloperPrefix() const;

    std::shared_ptr<backend::IRequestQueue> _RequestQueue;
    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<matchnet::ItemsService> _ItemsService;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<shared::FoxglovePromoModule> _PromoModule;
    // An answer may come after this service is gone; the completion checks it still lives.
    std::shared_ptr<PromocodeService*> alive_ = std::make_shared<PromocodeService*>(this);
    rt::ScopedSubscriptions _links;
};

}  // namespace fox::menu
