/*
 * Numbers the circumstances and ties each to its text name, the two lists being kept equal by
 * hand.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "shared-logic/base/EnumNames.h"

namespace fox::shared {

// The circumstance a challenge may require of an event.
enum class ChallengeParameterType : int32_t {
    // Zero, so the value-initialised ParameterType of a ChallengeDef is None and asks for no
    // circumstance.
    None = 0,
    Map = 1,
    Mode = 2,
    WeaponType = 3,
    AchieveType = 4,
    CurrencyType = 5,
    HealType = 6,
};

template <>
struct EnumNames<ChallengeParameterType> {
    // Seven entries for the values 0 to 6; the size grows with the enumeration.
    static constexpr std::array<std::pair<std::string_view, ChallengeParameterType>, 7> Values{
        {{"None", ChallengeParameterType::None},
         {"Map", ChallengeParameterType::Map},
         {"Mode", ChallengeParameterType::Mode},
         {"WeaponType", ChallengeParameterType::WeaponType},
         {"AchieveType", ChallengeParameterType::AchieveType},
         {"CurrencyType", ChallengeParameterType::CurrencyType},
         {"HealType", ChallengeParameterType::HealType}}};
};

}  // namespace fox::shared
