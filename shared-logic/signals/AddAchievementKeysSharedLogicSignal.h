#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/PointType.h"
#include "shared-logic/records/MatchResult.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// The points a match earned and how it ended, for the achievement keys and the team place.
class AddAchievementKeysSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(AddAchievementKeysSharedLogicSignal, "AddAchievementKeysSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<>, Ctor<rt::Nullable<std::vector<protocol::PointType>>,
                                                         shared::MatchResult, std::int32_t, bool>>;

    AddAchievementKeysSharedLogicSignal() = default;
    AddAchievementKeysSharedLogicSignal(rt::Nullable<std::vector<protocol::PointType>> points,
                                        shared::MatchResult matchResult, std::int32_t placeInTeam,
                                        bool isNewLeague)
        : Points(std::move(points)),
          MatchResult(matchResult),
          PlaceInTeam(placeInTeam),
          IsNewLeague(isNewLeague) {}

    rt::Nullable<std::vector<protocol::PointType>> Points;
    shared::MatchResult MatchResult = shared::MatchResult::Draw;
    std::int32_t PlaceInTeam = 0;
    bool IsNewLeague = false;
    FOX_RECORD(AddAchievementKeysSharedLogicSignal, FOX_KEY(0, Points), FOX_KEY(1, MatchResult),
               FOX_KEY(2, PlaceInTeam), FOX_KEY(3, IsNewLeague))
};

}  // namespace fox::shared
