/*
 * Reports the damage one author dealt with one equipment, using the fields and filling
 * constructors of DamageListSignal.
 */
#pragma once

#include "match-network/protocol/signals/DamageListSignal.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/EquipmentIdData.h"

namespace fox::matchnet::protocol {

// Damage dealt by a unit with one equipment, one entry per receiver.
class ApplyDamageSignal : public rt::Object, public INetworkSignal, public DamageListSignal {
    FOX_CLASS(ApplyDamageSignal, "GameServerProtocol.Sources.Signals.ApplyDamageSignal", rt::Object,
              INetworkSignal, DamageListSignal)
public:
    ApplyDamageSignal() = default;
    using DamageListSignal::DamageListSignal;

    // Author, equipment and source are written once for the whole signal, while DamageDatas holds
    // what differs from one receiver to the next.
    FOX_RECORD(ApplyDamageSignal, FOX_KEY(0, DamageAuthor), FOX_KEY(1, DamageDatas),
               FOX_KEY(2, EquipmentIdData), FOX_KEY(3, DamageSource))
};

}  // namespace fox::matchnet::protocol
