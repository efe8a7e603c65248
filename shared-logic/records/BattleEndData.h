#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared {

// How many battles ended on one map, in one mode, with one result (3: left).
class BattleEndData : public rt::Object {
    FOX_CLASS(BattleEndData, "CorvidLib.SharedLogic.Modules.BattleEndData", rt::Object)
public:
    std::int32_t MapIndex = 0;
    std::int32_t ModeIndex = 0;
    std::int32_t MatchResult = 0;
    std::int32_t Amount = 0;
    FOX_RECORD(BattleEndData, FOX_KEY(0, MapIndex), FOX_KEY(1, ModeIndex), FOX_KEY(2, MatchResult),
               FOX_KEY(3, Amount))
};

}  // namespace fox::shared
