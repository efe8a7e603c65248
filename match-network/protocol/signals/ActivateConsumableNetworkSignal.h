/*
 * Reports the activation of a consumable, with the fields and the filling constructors taken from
 * ConsumableSignal.
 */
#pragma once

#include "match-network/protocol/signals/ConsumableSignal.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A consumable is activated; Count is what the unit holds then.
class ActivateConsumableNetworkSignal : public rt::Object, public INetworkSignal, public ConsumableSignal {
    FOX_CLASS(ActivateConsumableNetworkSignal,
              "GameServerProtocol.Sources.Signals.ActivateConsumableNetworkSignal", rt::Object,
              INetworkSignal)
public:
    // The using declaration does not bring in the base's default constructor, so the class
    // declares its own.
    ActivateConsumableNetworkSignal() = default;
    using ConsumableSignal::ConsumableSignal;

    // The keys match those of BuyConsumableNetworkSignal, so only the signal's class tells the two
    // apart.
    FOX_RECORD(ActivateConsumableNetworkSignal, FOX_KEY(0, Descriptor), FOX_KEY(1, ActivationData),
               FOX_KEY(2, Count))
};

}  // namespace fox::matchnet::protocol
