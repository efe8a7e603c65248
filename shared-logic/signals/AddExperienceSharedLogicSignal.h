/*
 * Carries one experience amount to the shared rules and has a name for the developer console.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Experience to add to the player's.
class AddExperienceSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(AddExperienceSharedLogicSignal, "AddExperienceSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    // Static, so the name belongs to the class and adds nothing to a signal object.
    static inline const ConsoleCommandAttribute Console{"add_exp"};

    // Signed and not range-checked here.
    std::int32_t Experience = 0;
    FOX_SIGNAL(AddExperienceSharedLogicSignal, FOX_ARG(0, Experience))
};

}  // namespace fox::shared
