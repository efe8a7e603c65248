/*
 * Carries just the number of the snapshot being acknowledged, under signal key 0.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Acknowledges a snapshot.
class SnapshotReceivedSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(SnapshotReceivedSignal, "GameServerProtocol.SnapshotReceivedSignal", rt::Object, INetworkSignal)
public:
    // No constructor takes the number, so set SnapshotId before sending; until then it is 0.
    SnapshotReceivedSignal() = default;

    std::int32_t SnapshotId = 0;
    FOX_RECORD(SnapshotReceivedSignal, FOX_KEY(0, SnapshotId))
};

}  // namespace fox::matchnet::protocol
