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
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<std::int32_t>>;

    SetAvatarIdSharedLogicSignal() = default;
    explicit SetAvatarIdSharedLogicSignal(std::int32_t avatarId) : AvatarId(avatarId) {}

    std::int32_t AvatarId = 0;
    FOX_RECORD(SetAvatarIdSharedLogicSignal, FOX_KEY(0, AvatarId))
};

}  // namespace fox::shared
