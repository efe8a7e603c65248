/*
 * Gives DamageListSignal's fields a signal type of their own, sent under key 31, so that a
 * receiver can tell refused damage from other damage lists.
 */
#pragma once

#include "match-network/protocol/signals/DamageListSignal.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/EquipmentIdData.h"

namespace fox::matchnet::protocol {

// Damage entries the server did not apply.
class RefuseDamageSignal : public rt::Object, public INetworkSignal, public DamageListSignal {
    FOX_CLASS(RefuseDamageSignal, "GameServerProtocol.Sources.Signals.RefuseDamageSignal", rt::Object,
              INetworkSignal, DamageListSignal)
public:
    // Inherited constructors do not include the base's default one, so it is declared here.
    RefuseDamageSignal() = default;
    using DamageListSignal::DamageListSignal;

    FOX_RECORD(RefuseDamageSignal, FOX_KEY(0, DamageAuthor), FOX_KEY(1, DamageDatas),
               FOX_KEY(2, EquipmentIdData), FOX_KEY(3, DamageSource))
};

}  // namespace fox::matchnet::protocol
