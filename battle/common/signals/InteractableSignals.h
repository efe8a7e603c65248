#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::battle {

enum class ObjTypes : std::int32_t { ShootRangeButton = 0 };

// A unit of a team touched an interactable object.
struct InteractableObjectActivatedSignal {
    FOX_STRUCT(InteractableObjectActivatedSignal, "GamePlay.Interactables.InteractableObjectActivatedSignal")
    ObjTypes ObjType = ObjTypes::ShootRangeButton;
    std::uint8_t ObjID = 0;
    std::int32_t TeamIndex = 0;
};

// The shooting range's bots start over for a team: the button's trajectory group, the team's bots home.
struct ResetRangeSignal {
    FOX_STRUCT(ResetRangeSignal, "GamePlay.Interactables.ResetRangeSignal")
    std::uint8_t ObjID = 0;
    std::int32_t Team = 0;
};

}  // namespace fox::battle
