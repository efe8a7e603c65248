#pragma once

#include <cstdint>

namespace fox::backend::conflict {

// Who holds a node of the map.
enum class NodeStatus : std::int32_t {
    Neutral = 0,
    Base = 1,
    Captured = 2,
};

}  // namespace fox::backend::conflict
