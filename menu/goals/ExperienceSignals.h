#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::menu {

// Asks the experience service to add experience.
struct AddExperienceSignal {
    FOX_STRUCT(AddExperienceSignal, "Common.Core.Features.Experience.AddExperienceSignal")
    std::int32_t Experience = 0;
};

// The client data's experience figures are current.
struct UpdateExpSignal {
    FOX_STRUCT(UpdateExpSignal, "Common.Core.Features.Experience.UpdateExpSignal")
};

// The player's level changed after start-up: the new level.
struct LevelUpSignal {
    FOX_STRUCT(LevelUpSignal, "Common.Core.Features.Experience.LevelUpSignal")
    std::int32_t Level = 0;
};

}  // namespace fox::menu
