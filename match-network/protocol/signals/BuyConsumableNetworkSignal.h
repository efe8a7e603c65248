/*
 * Reports a consumable bought during battle, with its fields and filling constructors taken from
 * ConsumableSignal.
 */
#pragma once

#include "match-network/protocol/signals/ConsumableSignal.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A consumable pack bought in battle; Count is the pack size.
class BuyConsumableNetworkSignal : public rt::Object, public INetworkSignal, public ConsumableSignal {
    FOX_CLASS(BuyConsumableNetworkSignal, "GameServerProtocol.Sources.Signals.BuyConsumableNetworkSignal",
              rt::Object, INetworkSignal)
public:
    BuyConsumableNetworkSignal() = default;
    using ConsumableSignal::ConsumableSignal;

    // The layout equals that of ActivateConsumableNetworkSignal, but Count means a pack size here
    // and a held amount there, so the two are not interchangeable.
    FOX_RECORD(BuyConsumableNetworkSignal, FOX_KEY(0, Descriptor), FOX_KEY(1, ActivationData),
               FOX_KEY(2, Count))
};

}  // namespace fox::matchnet::protocol
