#pragma once

#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The follow-up of an activation once the item is released (a thrown grenade).
class PostActivationConsumableNetworkSignal : public ActivateConsumableNetworkSignal {
    FOX_CLASS(PostActivationConsumableNetworkSignal,
              "GameServerProtocol.Sources.Signals.PostActivationConsumableNetworkSignal",
              ActivateConsumableNetworkSignal)
public:
    using ActivateConsumableNetworkSignal::ActivateConsumableNetworkSignal;
    PostActivationConsumableNetworkSignal() = default;

    FOX_RECORD(PostActivationConsumableNetworkSignal, FOX_KEY(0, Descriptor), FOX_KEY(1, ActivationData),
               FOX_KEY(2, Count))
};

}  // namespace fox::matchnet::protocol
