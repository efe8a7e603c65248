#pragma once

#include <cstdint>

namespace fox::backend::conflict {

// How players join teams.
enum class TeamAssignType : std::int32_t {
    None = 0,
    BasicAuto = 1,
};

}  // namespace fox::backend::conflict
