/*
 * Holds the experience module's saved state, a single running number that starts at zero.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared {

// The player's experience points.
class ExperienceModuleState : public rt::Object {
    FOX_CLASS(ExperienceModuleState, "CorvidLib.SharedLogic.Modules.ExperienceModuleState", rt::Object)
public:
    // A signed 32-bit count, so a sum has to stay within 2147483647.
    std::int32_t Experience = 0;
    FOX_RECORD(ExperienceModuleState, FOX_KEY(0, Experience))
};

}  // namespace fox::shared
