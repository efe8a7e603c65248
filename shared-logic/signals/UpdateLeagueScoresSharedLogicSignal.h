#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/records/MatchResult.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// A match's place and result, for the league score.
class UpdateLeagueScoresSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(UpdateLeagueScoresSharedLogicSignal, "UpdateLeagueScoresSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<std::int32_t, shared::MatchResult>>;

    UpdateLeagueScoresSharedLogicSignal() = default;
    UpdateLeagueScoresSharedLogicSignal(std::int32_t place, shared::MatchResult matchResult)
        : Place(place), MatchResult(matchResult) {}

    std::int32_t Place = 0;
    shared::MatchResult MatchResult = shared::MatchResult::Draw;
    FOX_RECORD(UpdateLeagueScoresSharedLogicSignal, FOX_KEY(0, Place), FOX_KEY(1, MatchResult))
};

}  // namespace fox::shared
