/*
 * Marks an activation as a heal by its type alone, adding no data to the time stamp.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/signals/ActivationData.h"

namespace fox::matchnet::protocol {

// A heal's activation.
class HealActivationData : public ActivationData {
    FOX_CLASS(HealActivationData, "GameServerProtocol.Sources.Signals.HealActivationData", ActivationData)
public:
    HealActivationData() = default;
    // Explicit, so a plain integer is not taken for a heal activation.
    explicit HealActivationData(std::int32_t timeStamp) : ActivationData(timeStamp) {}

    FOX_RECORD(HealActivationData, FOX_KEY(0, TimeStamp))
};

}  // namespace fox::matchnet::protocol
