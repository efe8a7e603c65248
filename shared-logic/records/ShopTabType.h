#pragma once

#include <cstdint>

namespace fox::shared {

// The shop's tabs.
enum class ShopTabType : int32_t {
    Default = 0,
    Offers = 1,
    Daily = 2,
    Chests = 3,
    VerticalChests = 4,
    Resources = 5,
    Soft = 6,
    Hard = 7,
    Offer1 = 8,
    Offer2 = 9,
    Offer3 = 10,
    Offer4 = 11,
    Offer5 = 12,
};

}  // namespace fox::shared
