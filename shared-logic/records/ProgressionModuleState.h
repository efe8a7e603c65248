/*
 * Holds the progression module's saved state: time marks, play time, session and battle counters,
 * and a list of battle results. The numbers start at zero.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/List.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/records/BattleEndData.h"

namespace fox::shared {

// Session and battle progress; times in ticks, play time in seconds.
class ProgressionModuleState : public rt::Object {
    FOX_CLASS(ProgressionModuleState, "CorvidLib.SharedLogic.Modules.ProgressionModuleState", rt::Object)
public:
    std::int64_t LastGameLoadedLocalUserTime = 0;
    // Named for UTC, while the marks beside it are named for the user's local time, so a
    // difference between the two kinds can include a time-zone offset.
    std::int64_t CreateStateUtcTime = 0;
    std::int64_t FirstStartLocalUserTime = 0;
    // In seconds, unlike the tick values around it, so convert before combining them.
    std::int64_t SecondsInGame = 0;
    std::int32_t SessionsTotal = 0;
    // Given no starting list here, unlike the lists in ContractModuleState, so check for null
    // before walking it.
    rt::Nullable<rt::List<std::shared_ptr<shared::BattleEndData>>> BattleEndData;
    std::int32_t TotalBattlesFinished = 0;
    std::int64_t NextReportDayLocalTime = 0;
    std::int32_t BattleStartAmount = 0;
    // Stored apart from BattleStartAmount, so changing one counter leaves the other as it was.
    std::int32_t BattleStartTodayAmount = 0;
    FOX_RECORD(ProgressionModuleState, FOX_KEY(0, LastGameLoadedLocalUserTime),
               FOX_KEY(1, CreateStateUtcTime), FOX_KEY(2, FirstStartLocalUserTime), FOX_KEY(3, SecondsInGame),
               FOX_KEY(4, SessionsTotal), FOX_KEY(5, BattleEndData), FOX_KEY(6, TotalBattlesFinished),
               FOX_KEY(7, NextReportDayLocalTime), FOX_KEY(8, BattleStartAmount),
               FOX_KEY(9, BattleStartTodayAmount))
};

}  // namespace fox::shared
