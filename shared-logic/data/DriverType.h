#pragma once

#include <cstdint>

namespace fox::shared::protocol {

// Who drives a unit.
enum class DriverType : std::int32_t {
    None = 0,
    User = 1,
    Bot = 2,
};

}  // namespace fox::shared::protocol
