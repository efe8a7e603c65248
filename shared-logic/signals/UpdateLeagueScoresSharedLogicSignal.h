/*
 * Carries a place and a match result to the rules, both settable through one two-parameter
 * constructor.
 */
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
    std::int32_t Place = 0;
    // The type is qualified because the member has the same name. No parsed value fits it, so
    // Create() gives null for this signal.
    shared::MatchResult MatchResult = shared::MatchResult::Draw;
    FOX_SIGNAL(UpdateLeagueScoresSharedLogicSignal, FOX_ARG(0, Place), FOX_ARG(1, MatchResult))
};

}  // namespace fox::shared
