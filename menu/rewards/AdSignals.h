#pragma once

#include <cstdint>

#include "runtime/Object.h"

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

}  // namespace fox::menu
