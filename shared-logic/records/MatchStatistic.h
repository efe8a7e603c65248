#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/records/MatchResult.h"

namespace fox::shared {

// One match's kills, deaths and assists with its type, result and map.
class MatchStatistic : public rt::Object {
    FOX_CLASS(MatchStatistic, "CorvidLib.SharedLogic.Modules.MatchStatistic", rt::Object)
public:
    std::int32_t Kills = 0;
    std::int32_t Deaths = 0;
    std::int32_t Assists = 0;
    std::uint8_t MatchType = 0;
    shared::MatchResult Result = shared::MatchResult::Draw;
    std::uint8_t Map = 0;
    FOX_RECORD(MatchStatistic, FOX_KEY(0, Kills), FOX_KEY(1, Deaths), FOX_KEY(2, Assists),
               FOX_KEY(3, MatchType), FOX_KEY(4, Result), FOX_KEY(5, Map))
};

}  // namespace fox::shared
