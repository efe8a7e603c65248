/*
 * Asks for a damage modifier on one unit for a limited time. It is a core::ISignal and not an
 * INetworkSignal, though it still has record keys.
 */
#pragma once

#include <memory>
#include <utility>

#include "core/signals/ISignal.h"
#include "match-network/protocol/ConstructedRecord.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A local signal: a damage modifier for a unit, for a while.
class ApplyDamageModEffectSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(ApplyDamageModEffectSignal, "GameServerProtocol.Sources.Signals.ApplyDamageModEffectSignal",
              rt::Object, core::ISignal)
public:
    ApplyDamageModEffectSignal(std::shared_ptr<fox::shared::protocol::IdIntData> userToBuff,
                               float userDamageMod, float duration, bool botsOnly)
        : UserToBuff(std::move(userToBuff)),
          UserDamageMod(userDamageMod),
          Duration(duration),
          ToBotsOnly(botsOnly) {}
    FOX_BLANK_CONSTRUCTED(ApplyDamageModEffectSignal)

    std::shared_ptr<fox::shared::protocol::IdIntData> UserToBuff;
    // The zeros here and in Duration are only the state of a blank object; the public constructor
    // overwrites them and stores its arguments unchecked.
    float UserDamageMod = 0;
    float Duration = 0;
    // Set from the constructor's botsOnly argument; false leaves the modifier unrestricted.
    bool ToBotsOnly = false;

protected:
    // Protected, so that outside code has to name the unit, the modifier, the duration and the
    // restriction together.
    ApplyDamageModEffectSignal() = default;

    FOX_RECORD(ApplyDamageModEffectSignal, FOX_KEY(0, UserToBuff), FOX_KEY(1, UserDamageMod),
               FOX_KEY(2, Duration), FOX_KEY(3, ToBotsOnly))
};

}  // namespace fox::matchnet::protocol
