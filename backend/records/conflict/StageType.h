#pragma once

#include <cstdint>

namespace fox::backend::conflict {

// The kinds of a conflict's stages.
enum class StageType : std::int32_t {
    Unknown = 0,
    Cooldown = 1,
    Donation = 2,
    Battle = 3,
    Final = 4,
};

}  // namespace fox::backend::conflict
