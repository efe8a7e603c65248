#pragma once

#include <memory>

#include "core/signals/SignalBus.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/state/SnapshotUpdatedSignal.h"

namespace fox::matchnet {

// Subscribes `owner` to the announcements of both mode snapshots (control points first), handing each
// to `handler` as the typed signal.
template <class Owner, class Handler>
void SubscribeToModeSnapshots(core::SignalBus& bus, Owner* owner, Handler handler) {
    using PointCapture = SnapshotUpdatedSignal<matchnet::protocol::PointCaptureModeSnapshot>;
    using TeamDeathMatch = SnapshotUpdatedSignal<matchnet::protocol::TeamDeathMatchModeSnapshot>;
    bus.Subscribe<PointCapture>([handler](const std::shared_ptr<PointCapture>& s) { handler(s); }, owner);
    bus.Subscribe<TeamDeathMatch>([handler](const std::shared_ptr<TeamDeathMatch>& s) { handler(s); }, owner);
}

}  // namespace fox::matchnet
