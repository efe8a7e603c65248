/*
 * Fixes one compile-time number for each conflict operation, with no state and no logic.
 * GlobalConflictCall::Make stores such a number in the call's Type, next to the packed arguments.
 * Those bytes carry no operation name, so the number alone tells the receiver which argument list
 * to read, and changing one breaks any peer that still uses the old value.
 */
#pragma once

#include <cstdint>

namespace fox::backend::conflict {

// The call type numbers of the conflict's API, the `Type` of a typed API call: one group per
// interface, its base a multiple of 100.
struct GlobalConflictApiTypes {
    struct ConflictsSchedule {
        static constexpr std::int32_t GetCurrentConflict = 100;
    };
    struct Players {
        static constexpr std::int32_t Register = 200;
        static constexpr std::int32_t GetPlayer = 201;
        static constexpr std::int32_t GetTeamPlayersStat = 202;
        static constexpr std::int32_t SetName = 203;
    };
    struct DonationStage {
        static constexpr std::int32_t Donate = 300;
    };
    struct Battle {
        static constexpr std::int32_t RegisterBattleResult = 400;
    };
    struct Leaderboards {
        static constexpr std::int32_t GetDonationTopMyPosition = 500;
        static constexpr std::int32_t GetDonationTop = 501;
        static constexpr std::int32_t GetWinPointsTopMyPosition = 502;
        static constexpr std::int32_t GetWinPointsTop = 503;
    };
    struct ConflictResults {
        static constexpr std::int32_t GetResult = 600;
    };
    // A new operation takes the next free number of its group, 702 here, and must stay below the
    // next group's base, 800.
    struct PointsOfInterest {
        static constexpr std::int32_t GetTeamPointsOfInterest = 700;
        static constexpr std::int32_t DeployPointOfInterestAsync = 701;
    };
    struct Debug {
        static constexpr std::int32_t AddTime = 800;
        static constexpr std::int32_t StartConflictById = 801;
        static constexpr std::int32_t StartConflictByProto = 802;
        static constexpr std::int32_t ListConflictPrototypes = 803;
    };
};

}  // namespace fox::backend::conflict
