/*
 * Numbers the shop's tabs, which key the tab map in Shop, and pairs each number with its name for
 * lookup through EnumNames.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "shared-logic/base/EnumNames.h"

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
    // The digit in the name is not the value: Offer1 is 8 and Offer5 is 12.
    Offer1 = 8,
    Offer2 = 9,
    Offer3 = 10,
    Offer4 = 11,
    Offer5 = 12,
};

template <>
struct EnumNames<ShopTabType> {
    // A new tab needs a pair here and a larger size. With the size raised but no pair added, the
    // spare element would be an empty name paired with Default.
    static constexpr std::array<std::pair<std::string_view, ShopTabType>, 13> Values{
        {{"Default", ShopTabType::Default},
         {"Offers", ShopTabType::Offers},
         {"Daily", ShopTabType::Daily},
         {"Chests", ShopTabType::Chests},
         {"VerticalChests", ShopTabType::VerticalChests},
         {"Resources", ShopTabType::Resources},
         {"Soft", ShopTabType::Soft},
         {"Hard", ShopTabType::Hard},
         {"Offer1", ShopTabType::Offer1},
         {"Offer2", ShopTabType::Offer2},
         {"Offer3", ShopTabType::Offer3},
         {"Offer4", ShopTabType::Offer4},
         {"Offer5", ShopTabType::Offer5}}};
};

}  // namespace fox::shared
