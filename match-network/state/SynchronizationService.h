#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/signals/SignalBus.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/signals/PointCaptureModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchModeSnapshotUpdateSignal.h"
#include "match-network/state/ISnapshotReceiver.h"

namespace fox::matchnet {

// The one place where the server's snapshots arrive: rebuilds each whole, stores it under its number,
// announces it to the battle and only then acknowledges it, so the server diffs against what the
// battle has seen.
class SynchronizationService final : public rt::Object,
                                     public core::ILoadableService,
                                     public core::IUnloadableService,
                                     public ISnapshotReceiver {
    FOX_CLASS(SynchronizationService, "CorvidLib.SharedLogicClient.Gameplay.SynchronizationService",
              rt::Object, core::ILoadableService, core::IUnloadableService, ISnapshotReceiver)
    FOX_DEPENDENCIES(SynchronizationService, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_MessageSender))

public:
    // Differences name bases a few seconds old at most; older snapshots are let go.
    static constexpr std::size_t kStoredSnapshots = 128;

    void LoadService() override;
    void UnloadService() override;

    // Throws, and acknowledges nothing, for a difference whose base is not stored, a number already
    // stored, or a snapshot of neither mode. A snapshot numbered below the newest announced one is
    // stored and acknowledged but not announced: the battle's state never goes back.
    void ReceiveSnapshot(const std::shared_ptr<matchnet::protocol::ISnapshot>& snapshot,
                         std::int32_t snapshotId, std::optional<std::int32_t> sourceSnapshotId) override;

    // The stored whole snapshot of that number, or null.
    std::shared_ptr<matchnet::protocol::ISnapshot> Find(std::int32_t snapshotId) const;
    std::size_t StoredCount() const { return _Stored; }

private:
    void OnTeamDeathMatch(
        const std::shared_ptr<matchnet::protocol::TeamDeathMatchModeSnapshotUpdateSignal>& signal);
    void OnPointCapture(
        const std::shared_ptr<matchnet::protocol::PointCaptureModeSnapshotUpdateSignal>& signal);
    void Store(std::int32_t snapshotId, std::shared_ptr<matchnet::protocol::ISnapshot> snapshot);
    const std::shared_ptr<matchnet::protocol::ISnapshot>* Stored(std::int32_t snapshotId) const;

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<IMessageSender> _MessageSender;
    // The stored snapshots, oldest first from _Oldest: a new one takes the oldest's place, so storing
    // costs no allocation at every snapshot.
    struct StoredSnapshot {
        std::int32_t id = 0;
        std::shared_ptr<matchnet::protocol::ISnapshot> snapshot;
    };
    std::array<StoredSnapshot, kStoredSnapshots> _Snapshots;
    std::size_t _Oldest = 0;
    std::size_t _Stored = 0;
    std::optional<std::int32_t> lastAnnounced_;
    rt::ScopedSubscriptions subscriptions_;
};

}  // namespace fox::matchnet
