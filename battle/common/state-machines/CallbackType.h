#pragma once

#include <cstdint>

namespace fox::battle {

// When a state subscription is called.
enum class CallbackType : std::int32_t {
    None = 0,
    OnEnter = 1,
    OnExit = 2,
};

}  // namespace fox::battle
