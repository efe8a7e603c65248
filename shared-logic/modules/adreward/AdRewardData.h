#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fox::shared {

// A reward an advert type offers, with the seconds left on each of its running claims.
struct AdRewardData {
    std::string Id;
    std::vector<std::int64_t> Timers;

    friend bool operator==(const AdRewardData&, const AdRewardData&) = default;
};

}  // namespace fox::shared
