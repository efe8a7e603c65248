/*
 * Bundles four results of one match into a single signal for the shared rules, listed under
 * numbers 0 to 3.
 */
#pragma once

#include <cstdint>
#include <string>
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
    // The list can be null, which is distinct from a list with no points.
    rt::Nullable<std::vector<shared::protocol::PointType>> Points;
    // The field has its type's name, so the type needs the shared:: prefix; left unset, the result
    // is a draw.
    shared::MatchResult MatchResult = shared::MatchResult::Draw;
    std::int32_t PlaceInTeam = 0;
    bool IsNewLeague = false;
    FOX_SIGNAL_OR_EMPTY(AddAchievementKeysSharedLogicSignal, FOX_ARG(0, Points), FOX_ARG(1, MatchResult),
                        FOX_ARG(2, PlaceInTeam), FOX_ARG(3, IsNewLeague))
};

}  // namespace fox::shared
