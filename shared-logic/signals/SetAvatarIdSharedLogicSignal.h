/*
 * Carries one number, the chosen avatar, to the rules as a keyed record.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Chooses the player's avatar.
class SetAvatarIdSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(SetAvatarIdSharedLogicSignal, "SetAvatarIdSharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    // The value constructor's only parameter, so that constructor is explicit; the console fills
    // it from one int.
    std::int32_t AvatarId = 0;
    FOX_SIGNAL(SetAvatarIdSharedLogicSignal, FOX_ARG(0, AvatarId))
};

}  // namespace fox::shared
