#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace fox::battle {

// One player's line of the match rating.
struct UnitRatingData {
    FOX_STRUCT(UnitRatingData, "Gameplay.Rating.UnitRatingData")
    std::int32_t Place = 0;
    std::int32_t Points = 0;
    std::string Name;
    bool IsAlly = false;
    bool IsLocalPlayer = false;
    std::int32_t AvatarId = 0;
    std::int32_t Kills = 0;
    std::int32_t Deaths = 0;
    std::int32_t Assists = 0;
};

// Asks the rating for the final standings; it answers at once with EndGameRatingsSignal.
struct StandUpSignal {
    FOX_STRUCT(StandUpSignal, "Signals.Gameplay.StandUpSignal")
};

// The final standings of the match.
struct EndGameRatingsSignal {
    FOX_STRUCT(EndGameRatingsSignal, "Signals.Gameplay.EndGameRatingsSignal")
    std::int32_t MatchResult = 0;
    std::vector<UnitRatingData> Ratings;
    std::int32_t League = 0;
};

// The weapon views of a unit are built again (for the person view it now has).
struct ReconstructWeaponViewSignal {
    FOX_STRUCT(ReconstructWeaponViewSignal, "Signals.Gameplay.ReconstructWeaponViewSignal")
    std::int32_t UnitId = 0;
};

}  // namespace fox::battle
