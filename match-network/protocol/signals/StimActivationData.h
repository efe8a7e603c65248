/*
 * Adds no field to ActivationData; its own type is what gives a stim key 4 in the ActivationData
 * union.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/signals/ActivationData.h"

namespace fox::matchnet::protocol {

// A stim's activation.
class StimActivationData : public ActivationData {
    FOX_CLASS(StimActivationData, "GameServerProtocol.Sources.Signals.StimActivationData", ActivationData)
public:
    StimActivationData() = default;
    explicit StimActivationData(std::int32_t timeStamp) : ActivationData(timeStamp) {}

    // TimeStamp is the inherited member, listed for this record's codec.
    FOX_RECORD(StimActivationData, FOX_KEY(0, TimeStamp))
};

}  // namespace fox::matchnet::protocol
