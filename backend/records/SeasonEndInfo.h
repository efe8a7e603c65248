#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// How a past season ended for the player: places, league change and score.
class SeasonEndInfo : public rt::Object {
    FOX_CLASS(SeasonEndInfo, "S.SeasonEndInfo", rt::Object)
public:
    std::int32_t Season = 0;
    std::int32_t GlobalPlace = 0;
    std::int32_t LeaguePlace = 0;
    std::int32_t DivisionPlace = 0;
    std::int32_t LeagueLevel = 0;
    std::int32_t LeagueChange = 0;
    std::int64_t Score = 0;
    FOX_RECORD(SeasonEndInfo, FOX_KEY(0, Season), FOX_KEY(1, GlobalPlace), FOX_KEY(2, LeaguePlace),
               FOX_KEY(3, DivisionPlace), FOX_KEY(4, LeagueLevel), FOX_KEY(5, LeagueChange),
               FOX_KEY(6, Score))
};

}  // namespace fox::S
