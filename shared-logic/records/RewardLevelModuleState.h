#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared {

// Level rewards handed out so far against those due.
class RewardLevelModuleState : public rt::Object {
    FOX_CLASS(RewardLevelModuleState, "CorvidLib.SharedLogic.Modules.RewardLevelModuleState", rt::Object)
public:
    std::int32_t CurrentLevel = 0;
    std::int32_t NeedLevel = 0;
    FOX_RECORD(RewardLevelModuleState, FOX_KEY(0, CurrentLevel), FOX_KEY(1, NeedLevel))
};

}  // namespace fox::shared
