/*
 * Numbers the kinds of event and ties each to its text name; ContractChallengeDefBase uses the
 * enumeration as the challenge type of its definitions.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "shared-logic/base/EnumNames.h"

namespace fox::shared {

// Which events a challenge counts.
enum class ChallengeType : int32_t {
    // Zero, so a ContractChallengeDefBase whose ChallengeType was not set reads as Play, not as
    // unset.
    Play = 0,
    PlayOnMap = 1,
    PlayMode = 2,
    Win = 3,
    WinOnMap = 4,
    WinMode = 5,
    Kill = 6,
    KillWeapon = 7,
    Achieve = 8,
    Earn = 9,
    Heal = 10,
    HealArmor = 11,
    HealHealth = 12,
    Ad = 13,
    Assist = 14,
    Grenade = 15,
    Invader = 16,
};

template <>
struct EnumNames<ChallengeType> {
    // Seventeen entries for the values 0 to 16. With the size raised but no entry added, the spare
    // slot would hold an empty name and the value of Play.
    static constexpr std::array<std::pair<std::string_view, ChallengeType>, 17> Values{
        {{"Play", ChallengeType::Play},
         {"PlayOnMap", ChallengeType::PlayOnMap},
         {"PlayMode", ChallengeType::PlayMode},
         {"Win", ChallengeType::Win},
         {"WinOnMap", ChallengeType::WinOnMap},
         {"WinMode", ChallengeType::WinMode},
         {"Kill", ChallengeType::Kill},
         {"KillWeapon", ChallengeType::KillWeapon},
         {"Achieve", ChallengeType::Achieve},
         {"Earn", ChallengeType::Earn},
         {"Heal", ChallengeType::Heal},
         {"HealArmor", ChallengeType::HealArmor},
         {"HealHealth", ChallengeType::HealHealth},
         {"Ad", ChallengeType::Ad},
         {"Assist", ChallengeType::Assist},
         {"Grenade", ChallengeType::Grenade},
         {"Invader", ChallengeType::Invader}}};
};

}  // namespace fox::shared
