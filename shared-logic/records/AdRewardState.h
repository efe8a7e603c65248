/*
 * Holds the advert state as one record of three maps with text keys, a day and a count. The maps
 * start empty rather than null, but their type still admits null, so test them before use.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/List.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// Advert cooldowns and the day's counts (unix seconds), and the running claims of lobby rewards.
class AdRewardState : public rt::Object {
    FOX_CLASS(AdRewardState, "Plugins.LibsSymlinks.ConcreteSharedLogic.Modules.AdRewardModule.AdRewardState",
              rt::Object)
public:
    using TimeMap = rt::Dictionary<std::string, std::int64_t>;
    using CountMap = rt::Dictionary<std::string, std::int32_t>;
    using ClaimMap = rt::Dictionary<std::string, rt::Nullable<rt::List<std::int64_t>>>;

    rt::Nullable<TimeMap> CooldownTimestamps = TimeMap{};
    std::int64_t CooldownDay = 0;
    std::int32_t Count = 0;
    rt::Nullable<CountMap> RewardViewedInDay = CountMap{};
    // Null is possible at two levels: the map itself, and the list under a key that is present.
    rt::Nullable<ClaimMap> RewardClaimTime = ClaimMap{};
    // The numbers identify the fields in the record, so a new field needs an unused key.
    FOX_RECORD(AdRewardState, FOX_KEY(0, CooldownTimestamps), FOX_KEY(1, CooldownDay), FOX_KEY(2, Count),
               FOX_KEY(3, RewardViewedInDay), FOX_KEY(4, RewardClaimTime))
};

}  // namespace fox::shared
