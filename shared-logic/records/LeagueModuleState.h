/*
 * Holds the league module's saved state, a single score that starts at zero.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared {

// The player's league score.
class LeagueModuleState : public rt::Object {
    FOX_CLASS(LeagueModuleState, "CorvidLib.SharedLogic.Modules.LeagueModuleState", rt::Object)
public:
    // Signed, so the type itself does not stop a deduction from taking the score below zero.
    std::int32_t Scores = 0;
    FOX_RECORD(LeagueModuleState, FOX_KEY(0, Scores))
};

}  // namespace fox::shared
