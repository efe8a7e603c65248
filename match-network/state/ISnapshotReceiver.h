#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "match-network/protocol/snapshots/ISnapshot.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// Where the server's numbered snapshots arrive, whole or as a difference against sourceSnapshotId.
class ISnapshotReceiver {
    FOX_INTERFACE(ISnapshotReceiver, "CorvidLib.SharedLogicClient.Gameplay.ISnapshotReceiver")
public:
    virtual void ReceiveSnapshot(const std::shared_ptr<matchnet::protocol::ISnapshot>& snapshot,
                                 std::int32_t snapshotId, std::optional<std::int32_t> sourceSnapshotId) = 0;
};

}  // namespace fox::matchnet
