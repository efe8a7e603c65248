#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// Case group cooldown ends (unix seconds), price multipliers per case and the day of the year they belong to.
class CaseModuleState : public rt::Object {
    FOX_CLASS(CaseModuleState, "CorvidLib.SharedLogic.Modules.CaseModuleState", rt::Object)
public:
    using CooldownMap = rt::Dictionary<std::string, std::int64_t>;
    using MultiplierMap = rt::Dictionary<std::string, float>;

    rt::Nullable<CooldownMap> CaseGroupsCooldownTimestamps = CooldownMap{};
    rt::Nullable<MultiplierMap> CasePriceMultiplier = MultiplierMap{};
    std::int32_t DoublePriceCooldown = 0;
    FOX_RECORD(CaseModuleState, FOX_KEY(0, CaseGroupsCooldownTimestamps), FOX_KEY(1, CasePriceMultiplier),
               FOX_KEY(2, DoublePriceCooldown))
};

}  // namespace fox::shared
