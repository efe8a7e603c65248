#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::menu {

// Asks the experience service to add experience.
struct AddExperienceSignal {
    FOX_STRUCT(AddExperienceSignal, "AddExperienceSignal")
    std::int32_t Experience = 0;
};

// The player reached a new level.
struct LevelUpSignal {
    FOX_STRUCT(LevelUpSignal, "LevelUpSignal")
    std::int32_t Level = 0;
};

}  // namespace fox::menu
