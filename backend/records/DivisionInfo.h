/*
 * Declares the description of a league division: its identifier, level, season, population and
 * number of bots.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::S {

// One league division.
class DivisionInfo : public rt::Object {
    FOX_CLASS(DivisionInfo, "S.DivisionInfo", rt::Object)
public:
    rt::Guid Id;
    std::int32_t LeagueLevel = 0;
    std::int32_t Population = 0;
    std::int32_t Season = 0;
    // Kept apart from Population; the record itself enforces no relation between the two counts.
    std::int32_t BotsCount = 0;
    FOX_RECORD(DivisionInfo, FOX_KEY(0, Id), FOX_KEY(1, LeagueLevel), FOX_KEY(2, Population),
               FOX_KEY(3, Season), FOX_KEY(4, BotsCount))
};

}  // namespace fox::S
