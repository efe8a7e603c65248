#pragma once

#include "core/signals/ISignal.h"
#include "runtime/Object.h"

namespace fox::shared {

// The player's level went up; fired inside the rules by the experience module.
class LevelUpSharedSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(LevelUpSharedSignal, "LevelUpSharedSignal", rt::Object, core::ISignal)
};

}  // namespace fox::shared
