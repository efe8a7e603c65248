/*
 * Carries a switch and two level caps as plain values; checking a player's level against them is
 * left to the reader.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The level range a match admits.
class ExpRestrictionsData : public rt::Object, public IData {
    FOX_CLASS(ExpRestrictionsData, "CommonProtocol.Data.ExpRestrictionsData", rt::Object, IData)
public:
    bool UseLevelRestrictions = false;
    // The upper cap comes before the lower one in the key order, 1 and then 2. Nothing here
    // enforces that lower is at most upper.
    std::int32_t UpperlevelCap = 0;
    std::int32_t LowerLevelCap = 0;
    FOX_RECORD(ExpRestrictionsData, FOX_KEY(0, UseLevelRestrictions), FOX_KEY(1, UpperlevelCap),
               FOX_KEY(2, LowerLevelCap))
};

}  // namespace fox::shared::protocol
