/*
 * Turns each pending purchase signal into an InAppPurchaseEventSignal on the same bus. The
 * constructor looks up the modules once and then subscribes; OnPurchase reads their current values
 * at the moment of purchase. A missing module does not stop the event: its numbers become 0 and
 * the product type stays null.
 */
#include "services/analytics/IAPEvent.h"

#include <algorithm>

#include "menu/purchases/PurchaseSignals.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/iap/IAPShopModule.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/modules/progression/ProgressionModule.h"
#include "shared-logic/modules/statistics/StatisticsModule.h"

namespace fox::services::analytics {

IAPEvent::IAPEvent(const AnalyticsEventSources& sources)
    : _Sources(sources),
      _ExperienceModule(sources.Module<shared::ExperienceModule>()),
      _IapShopModule(sources.Module<shared::IAPShopModule>()),
      _ProgressionModule(sources.Module<shared::ProgressionModule>()),
      _StatisticsModule(sources.Module<shared::StatisticsModule>()),
      _ItemsModule(sources.Module<shared::ItemsModule>()) {
    // Subscribed once the members are set, so the handler finds them ready. Without a bus the
    // handler is not connected, which is why OnPurchase uses the bus unchecked.
    if (_Sources.SignalBus) link_ = _Sources.SignalBus->Subscribe<&IAPEvent::OnPurchase>(this);
}

IAPEvent::~IAPEvent() = default;

float IAPEvent::RecentKDA() const {
    std::int64_t kills = 0, deaths = 0, assists = 0;
    const auto& state = _StatisticsModule ? _StatisticsModule->Statistics() : nullptr;
    if (state && state->MatchStatisticsHistory.HasValue())
        for (const auto& match : *state->MatchStatisticsHistory) {
            if (!match) continue;
            kills += match->Kills;
            deaths += match->Deaths;
            assists += match->Assists;
        }
    // Not the battle's (kills + assists) / deaths: the dashboards read this one so.
    return static_cast<float>(deaths + assists) / static_cast<float>(std::max<std::int64_t>(kills, 1));
}

// Scans the item definitions for the one whose store id equals productId. The first match decides:
// if it has no group the result is null and the search does not go on.
rt::Nullable<std::string> IAPEvent::ProductTypeOf(const std::string& productId) const {
    if (!_ItemsModule) return {};
    for (const auto& [id, definitions] : _ItemsModule->ItemDefinitionDatas) {
        const auto iap = definitions ? definitions->Get<shared::ItemIapDef>() : nullptr;
        if (!iap || iap->IapId.ValueOr(std::string()) != productId) continue;
        const auto group = definitions->Get<shared::ItemGroupDef>();
        if (!group || group->GroupArray().empty()) return {};
        // The last entry of the group array is taken as the kind, so groups A, B give B; the check
        // above keeps back() off an empty array.
        return group->GroupArray().back();
    }
    // A product no item sells (an older build's, say) is still counted, without its kind.
    return {};
}

void IAPEvent::OnPurchase(const menu::purchases::PendingPurchaseSignal& signal) {
    auto event = std::make_shared<InAppPurchaseEventSignal>();
    event->PlayerLevel = _ExperienceModule ? _ExperienceModule->Level() : 0;
    event->ProductId = signal.PurchaseInfo.ProductId;
    event->CartType = _Sources.UIStateHistory();
    event->ProductType = ProductTypeOf(signal.PurchaseInfo.ProductId);
    event->PurchaseIndex = _IapShopModule ? _IapShopModule->PurchaseIndex() : 0;
    event->SecondsInGame = _ProgressionModule ? _ProgressionModule->SecondsInGame() : 0;
    event->RecentKDA = RecentKDA();
    _Sources.SignalBus->FireSignal(event);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::IAPEvent)
