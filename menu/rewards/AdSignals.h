#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/rewards/IReward.h"

namespace fox::menu {

// What an advert is shown for.
enum class AdSource : std::int32_t {
    Currency = 0,
    AdRewards = 1,
    ContrtactSlot = 2,
};

// How a shown advert ended.
enum class AdShowResult : std::int32_t {
    Failed = 0,
    Skipped = 1,
    Finished = 2,
};

// The request to show an advert for a source.
struct ShowAdSignal {
    FOX_STRUCT(ShowAdSignal, "Common.Features.Ads.ShowAdSignal")
    AdSource Source = AdSource::Currency;
};

// An advert of a source was shown to its end or skipped.
struct AdWatchedSignal {
    FOX_STRUCT(AdWatchedSignal, "Common.Features.Ads.AdWatchedSignal")
    AdSource Source = AdSource::Currency;
    AdShowResult ShowResult = AdShowResult::Finished;
};

// A step of an advert's showing: "Request", "Show", "GetReward" or the outcome's name.
struct AdWatchStepSignal {
    FOX_STRUCT(AdWatchStepSignal, "Common.Features.Ads.AdWatchStepSignal")
    AdSource Source = AdSource::Currency;
    std::string Step;
};

// The lobby rewards the player chose to watch an advert for.
struct AdRewardSelectedSignal {
    FOX_STRUCT(AdRewardSelectedSignal, "Menu.Features.AdRewards.AdRewardSelectedSignal")
    std::vector<std::string> RewardID;
};

// An advert reward to announce on the reward screen (nothing in the system fires it; the lobby
// button's service answers it).
struct AdRewardReadySignal {
    FOX_STRUCT(AdRewardReadySignal, "Menu.Features.AdRewards.AdRewardReadySignal")
    std::shared_ptr<shared::IReward> Reward;
};

// Grant every listed advert reward.
struct ShowAdRewardSignal {
    FOX_STRUCT(ShowAdRewardSignal, "Menu.Features.AdRewards.ShowAdRewardSignal")
    std::vector<std::string> RewardIds;
};

// Grant one of the listed advert rewards, picked at random.
struct ShowCaseAdRewardSignal {
    FOX_STRUCT(ShowCaseAdRewardSignal, "Menu.Features.AdRewards.ShowCaseAdRewardSignal")
    std::vector<std::string> RewardIds;
};

}  // namespace fox::menu
