#pragma once

#include <cstdint>

#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "shared-logic/data/DamageResultType.h"

namespace fox::shared::protocol {

// Kills counted by the kind of hit that made them.
class StyleAchievementData : public rt::Object {
    FOX_CLASS(StyleAchievementData, "CommonProtocol.Data.StyleAchievementData", rt::Object)
public:
    rt::Dictionary<DamageResultType, std::int32_t> StyledKills;

    void Reset() { StyledKills.clear(); }
};

}  // namespace fox::shared::protocol
