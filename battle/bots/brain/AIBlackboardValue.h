/*
 * Names the slots through which bot code exchanges values, and registers the same names with the
 * core enum helpers as a compile-time list. The numbers run from 0 to 17 without gaps and the list
 * repeats them in that order, so a key's number is also its position in Values.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/helpers/EnumUtils.h"

namespace fox::battle::ai {

// The blackboard keys. PUBLIC ones live in the director's shared blackboard, the rest in each bot's.
enum class AIBlackboardValue : std::int32_t {
    ACCEPTED_TASK = 0,
    CRITICAL_DAMAGE_RECEIVED = 1,
    SPAWN_GROUP_POINTS = 2,
    WATCH_POINT = 3,
    CURRENT_ENEMIES = 4,
    RECEIVED_DAMAGE = 5,
    TARGET_POS = 6,
    FOCUS_POINT = 7,
    NEXT_WAYPOINT = 8,
    CUR_WAYPOINT = 9,
    TARGET_NODE = 10,
    HOME = 11,
    PLAYER_POSITIONS = 12,
    POINT_STATIC_DATA = 13,
    POINT_FULL_DATA = 14,
    TRAJECTORY = 15,
    NEMESIS_TASK_ID = 16,
    NEMESIS_TARGETS = 17,
};

}  // namespace fox::battle::ai

template <>
struct fox::core::EnumValues<fox::battle::ai::AIBlackboardValue> {
    using E = fox::battle::ai::AIBlackboardValue;
    // Kept by hand: a new key has to be added here as well as to the enum, since nothing ties the
    // two, and code that walks Values would pass over a key left out.
    static constexpr std::array Values{E::ACCEPTED_TASK,      E::CRITICAL_DAMAGE_RECEIVED,
                                       E::SPAWN_GROUP_POINTS, E::WATCH_POINT,
                                       E::CURRENT_ENEMIES,    E::RECEIVED_DAMAGE,
                                       E::TARGET_POS,         E::FOCUS_POINT,
                                       E::NEXT_WAYPOINT,      E::CUR_WAYPOINT,
                                       E::TARGET_NODE,        E::HOME,
                                       E::PLAYER_POSITIONS,   E::POINT_STATIC_DATA,
                                       E::POINT_FULL_DATA,    E::TRAJECTORY,
                                       E::NEMESIS_TASK_ID,    E::NEMESIS_TARGETS};
};
