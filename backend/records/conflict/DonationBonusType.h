#pragma once

#include <cstdint>

namespace fox::backend::conflict {

// What a donation bonus does on the back-end.
enum class DonationBonusType : std::int32_t {
    Unpecified = 0,
    TeamPointsBuff = 1,
};

}  // namespace fox::backend::conflict
