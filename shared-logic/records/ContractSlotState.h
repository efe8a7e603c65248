#pragma once

#include <cstdint>

namespace fox::shared {

// What a contract slot holds or offers.
enum class ContractSlotState : int32_t {
    Empty = 0,
    Locked = 1,
    Active = 2,
    Completed = 3,
    AvailableForBuy = 4,
    AvailableForAds = 5,
};

}  // namespace fox::shared
