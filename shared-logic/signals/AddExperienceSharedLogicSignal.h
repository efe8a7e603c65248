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
    static inline const ConsoleCommandAttribute Console{"add_exp"};
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<std::int32_t>>;

    AddExperienceSharedLogicSignal() = default;
    explicit AddExperienceSharedLogicSignal(std::int32_t experience) : Experience(experience) {}

    std::int32_t Experience = 0;
    FOX_RECORD(AddExperienceSharedLogicSignal, FOX_KEY(0, Experience))
};

}  // namespace fox::shared
