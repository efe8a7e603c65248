#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared {

// The rules generator's whole state: one seed, from 0 to 233279 once made.
class RandomModuleState : public rt::Object {
    FOX_CLASS(RandomModuleState, "CorvidLib.SharedLogic.Modules.RandomModuleState", rt::Object)
public:
    std::int32_t RandomSeed = 0;
    FOX_RECORD(RandomModuleState, FOX_KEY(0, RandomSeed))
};

}  // namespace fox::shared
