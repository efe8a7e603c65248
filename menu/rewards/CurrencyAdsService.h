#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/commands/CommandProcessor.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "engine/core/Ref.h"
#include "menu/rewards/AdSignals.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/AdRewardDef.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::menu {

class ShopReward;

// Turns watched adverts into goods: an advert watched to its end for the advert currency adds one
// "CURRENCY_ADS" (and counts as the day's case advert), and the advert rewards the flows name are
// granted item by item and shown on the reward screen.
class CurrencyAdsService final : public core::MenuContextService {
    FOX_CLASS(CurrencyAdsService, "Menu.Features.Cases.CurrencyAdsService", core::MenuContextService)
    FOX_DEPENDENCIES(CurrencyAdsService, FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_CommandProcessor))
public:
    static constexpr const char* kAdsCurrency = "CURRENCY_ADS";
    static constexpr const char* kCaseType = "Case";

    void Load() override;

    // Grants one advert reward definition; false when there is none of that id.
    bool Grant(const std::string& rewardId);

private:
    void OnAdWatched(const AdWatchedSignal& signal);
    void OnShowCaseAdReward(const ShowCaseAdRewardSignal& signal);
    void OnShowAdReward(const ShowAdRewardSignal& signal);

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    // Keeps the currency and its advert count in one batch (absent in tests without the back-end).
    engine::Ref<backend::CommandProcessor> _CommandProcessor;
    std::shared_ptr<shared::DefsList<shared::AdRewardDef>> _AdRewardDefs;
};

}  // namespace fox::menu
