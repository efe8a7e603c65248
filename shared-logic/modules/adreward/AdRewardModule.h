#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/AdRewardDef.h"
#include "shared-logic/modules/adreward/AdRewardData.h"
#include "shared-logic/modules/adreward/BaseAdRewardProcessor.h"
#include "shared-logic/records/AdRewardState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

class AdLobbyRewardSharedLogicSignal;
class AdRewardSharedLogicSignal;

// Records the adverts watched today (days turn at midnight UTC of the command's timestamp), the
// cooldown of each advert type and the running claims of lobby rewards. It records and never
// refuses: offering an advert only when one is due is the client's part. Times are whole seconds
// since 1970-01-01.
class AdRewardModule : public SharedLogicModule<AdRewardState>, public core::IDependent {
    FOX_CLASS(AdRewardModule,
              "Plugins.LibsSymlinks.ConcreteSharedLogic.Modules.AdRewardModule.AdRewardModule",
              SharedLogicModule<AdRewardState>, core::IDependent)
    FOX_DEPENDENCIES(AdRewardModule, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_AdRewardDefs))
public:
    static constexpr std::int64_t SECONDS_IN_DAY = 86400;
    static constexpr std::int64_t SECONDS_IN_22H = 79200;
    static constexpr std::int32_t ADS_IN_DAY = 7;
    static constexpr std::int64_t ADS_COOLDOWN = 300;

    ~AdRewardModule() override;

    // The reward ids a watched advert offers (created when the module is injected).
    std::optional<ScheduledAction<std::vector<std::string>>> AdRewardAction;
    // Lobby rewards were claimed.
    std::optional<ScheduledAction<>> AdLobbyRewardAction;
    // The day was initialised.
    std::optional<ScheduledAction<>> AdRewardChanged;

    // Queries; outside a command "now" is the timestamp of the last command applied.
    std::int64_t CooldownDay() const { return Checked().CooldownDay; }
    bool HaveTodayAds() const { return Checked().Count < ADS_IN_DAY; }
    // When the type's cooldown ends, or 0 when it has none.
    std::int64_t GetCooldownTimestamps(const std::string& type) const;
    // Every reward of the type, in definitions order, with its claims' seconds left.
    std::vector<AdRewardData> GetAdRewardData(const std::string& type);
    // Seconds left on each claim of the reward, in the order they were made.
    std::vector<std::int64_t> GetRemainingTime(const std::string& rewardId);

    void OnInjected() override;

private:
    AdRewardState& Checked() const;
    std::int64_t Now();
    void OnInitAdReward();
    void OnAdReward(const AdRewardSharedLogicSignal& signal);
    void OnAdLobbyReward(const AdLobbyRewardSharedLogicSignal& signal);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<DefsList<AdRewardDef>> _AdRewardDefs;
    // Room for per-type processors; none exists yet and the module neither fills nor calls them.
    std::vector<std::shared_ptr<BaseAdRewardProcessor>> _Processors;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use
};

}  // namespace fox::shared
