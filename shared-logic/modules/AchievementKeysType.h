/*
 * Gives each achievement a fixed one-byte number and pairs it with its text name in an EnumNames
 * specialisation, so code that works on that template can go from one to the other. The
 * enumeration and the table are kept in step by hand: a new member needs an entry in both and a
 * larger array size.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "shared-logic/base/EnumNames.h"

namespace fox::shared {

// Match achievements that award keys, credits and experience.
enum class AchievementKeysType : uint8_t {
    Victory = 0,
    Battle = 1,
    NewRankLevel = 2,
    // The place number rises with the value, from Place1 at 3 to Place5 at 7, so it is the value
    // minus 2.
    Place1 = 3,
    Place2 = 4,
    Place3 = 5,
    Place4 = 6,
    Place5 = 7,
    // Here the number in the name falls from 20 to 5 as the value rises, the reverse of the Place
    // members, so comparing values does not order both groups the same way.
    Monster20 = 8,
    Monster15 = 9,
    Monster10 = 10,
    Monster5 = 11,
    Incredible = 12,
    // Descending as well: Kill5InRow is 13 and Kill2InRow is 16, so the value is 18 minus the
    // number in the name.
    Kill5InRow = 13,
    Kill4InRow = 14,
    Kill3InRow = 15,
    Kill2InRow = 16,
    FirstKill = 17,
    Punisher = 18,
    HeadShot = 19,
    BoomDestroyer = 20,
    BoomMaster = 21,
    Assist = 22,
    Berserk = 23,
    Bully = 24,
    Butcher = 25,
    CriticalAssist = 26,
    Daddy = 27,
    Daemon = 28,
    KingsKiller = 29,
    Merciless = 30,
    Revenge = 31,
    Ruthless = 32,
    StealthMaster = 33,
    Suicide = 34,
    WildWest = 35,
    Sniper = 36,
    Defender = 37,
    Attacker = 38,
    Draw = 39,
};

template <>
struct EnumNames<AchievementKeysType> {
    // The size must equal the number of members, 40 for the values 0 to 39. One entry too many
    // does not compile, but one too few does: the last slot then holds an empty name paired with
    // value 0, Victory.
    static constexpr std::array<std::pair<std::string_view, AchievementKeysType>, 40> Values{
        {{"Victory", AchievementKeysType::Victory},
         {"Battle", AchievementKeysType::Battle},
         {"NewRankLevel", AchievementKeysType::NewRankLevel},
         {"Place1", AchievementKeysType::Place1},
         {"Place2", AchievementKeysType::Place2},
         {"Place3", AchievementKeysType::Place3},
         {"Place4", AchievementKeysType::Place4},
         {"Place5", AchievementKeysType::Place5},
         {"Monster20", AchievementKeysType::Monster20},
         {"Monster15", AchievementKeysType::Monster15},
         {"Monster10", AchievementKeysType::Monster10},
         {"Monster5", AchievementKeysType::Monster5},
         {"Incredible", AchievementKeysType::Incredible},
         {"Kill5InRow", AchievementKeysType::Kill5InRow},
         {"Kill4InRow", AchievementKeysType::Kill4InRow},
         {"Kill3InRow", AchievementKeysType::Kill3InRow},
         {"Kill2InRow", AchievementKeysType::Kill2InRow},
         {"FirstKill", AchievementKeysType::FirstKill},
         {"Punisher", AchievementKeysType::Punisher},
         {"HeadShot", AchievementKeysType::HeadShot},
         {"BoomDestroyer", AchievementKeysType::BoomDestroyer},
         {"BoomMaster", AchievementKeysType::BoomMaster},
         {"Assist", AchievementKeysType::Assist},
         {"Berserk", AchievementKeysType::Berserk},
         {"Bully", AchievementKeysType::Bully},
         {"Butcher", AchievementKeysType::Butcher},
         {"CriticalAssist", AchievementKeysType::CriticalAssist},
         {"Daddy", AchievementKeysType::Daddy},
         {"Daemon", AchievementKeysType::Daemon},
         {"KingsKiller", AchievementKeysType::KingsKiller},
         {"Merciless", AchievementKeysType::Merciless},
         {"Revenge", AchievementKeysType::Revenge},
         {"Ruthless", AchievementKeysType::Ruthless},
         {"StealthMaster", AchievementKeysType::StealthMaster},
         {"Suicide", AchievementKeysType::Suicide},
         {"WildWest", AchievementKeysType::WildWest},
         {"Sniper", AchievementKeysType::Sniper},
         {"Defender", AchievementKeysType::Defender},
         {"Attacker", AchievementKeysType::Attacker},
         {"Draw", AchievementKeysType::Draw}}};
};

}  // namespace fox::shared
