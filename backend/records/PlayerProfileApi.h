#pragma once

#include <cstdint>

namespace fox::S {

// The kinds of player-profile call: the `Type` of the request's `PlayerProfile` typed call.
enum class PlayerProfileApi : std::int32_t {
    None = 0,
    Get = 1,
    Put = 2,
};

}  // namespace fox::S
