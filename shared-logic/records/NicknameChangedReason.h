#pragma once

#include <cstdint>

namespace fox::shared {

// How the player's nickname was set.
enum class NicknameChangedReason : int32_t {
    Generated = 0,
    Social = 1,
    User = 2,
};

}  // namespace fox::shared
