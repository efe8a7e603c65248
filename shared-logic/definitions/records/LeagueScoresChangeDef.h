/*
 * Holds the score changes for a win, a loss and a draw, given for one combination of league, level
 * and place. The amounts are signed integers, and nothing here fixes the sign of a loss.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

class LeagueScoresChangeDef : public rt::Object {
    FOX_CLASS(LeagueScoresChangeDef, "CorvidLib.SharedLogic.LeagueScoresChangeDef", rt::Object)
public:
    int32_t League = 0;
    int32_t Level = 0;
    int32_t Place = 0;
    int32_t ScoresWin = 0;
    int32_t ScoresLose = 0;
    int32_t ScoresDraw = 0;
    FOX_RECORD(LeagueScoresChangeDef, FOX_KEY(0, League), FOX_KEY(1, Level), FOX_KEY(2, Place),
               FOX_KEY(3, ScoresWin), FOX_KEY(4, ScoresLose), FOX_KEY(5, ScoresDraw))
};

}  // namespace fox::shared
