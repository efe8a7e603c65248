/*
 * Takes numbered snapshots from two network signals, or directly through ReceiveSnapshot, and
 * keeps the latest kStoredSnapshots of them in a ring. A difference is first merged onto the
 * stored base it names; the whole result is then stored, announced if it is the newest, and
 * acknowledged. The order matters: the acknowledgement comes last, so anything thrown earlier
 * leaves the number unacknowledged. The ring and the merge code cooperate on memory, as lists of
 * snapshots nobody holds any more are handed back for reuse.
 */
#include "match-network/state/SynchronizationService.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "match-network/protocol/signals/SnapshotReceivedSignal.h"
#include "match-network/state/SnapshotDiff.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "runtime/Format.h"
#include "runtime/MakePooled.h"

namespace fox::matchnet {

using namespace shared::protocol;
using namespace matchnet::protocol;

namespace {

// Used for error texts only: the runtime's type name where the snapshot is an rt::Object,
// otherwise the language's own.
std::string TypeNameOf(const ISnapshot& snapshot) {
    if (const auto* object = dynamic_cast<const rt::Object*>(&snapshot)) return object->GetType().Name();
    return typeid(snapshot).name();
}

}  // namespace

void SynchronizationService::LoadService() {
    subscriptions_ += _SignalBus->Subscribe<&SynchronizationService::OnTeamDeathMatch>(this);
    subscriptions_ += _SignalBus->Subscribe<&SynchronizationService::OnPointCapture>(this);
}

void SynchronizationService::UnloadService() {
    // Only the subscriptions go; stored snapshots and lastAnnounced_ stay, so a number still
    // stored is refused after a later load as well.
    subscriptions_.Reset();
}

void SynchronizationService::OnTeamDeathMatch(
    const std::shared_ptr<TeamDeathMatchModeSnapshotUpdateSignal>& signal) {
    ReceiveSnapshot(signal->TeamDeathMatchModeSnapshot, signal->SnapshotId, signal->SourceSnapshotId);
}

void SynchronizationService::OnPointCapture(
    const std::shared_ptr<PointCaptureModeSnapshotUpdateSignal>& signal) {
    ReceiveSnapshot(signal->PointCaptureModeSnapshot, signal->SnapshotId, signal->SourceSnapshotId);
}

// The result points into the ring and holds only until Store overwrites that slot. The search runs
// oldest first and wraps: with _Oldest at 126, i = 3 looks at slot 1.
const std::shared_ptr<ISnapshot>* SynchronizationService::Stored(std::int32_t snapshotId) const {
    for (std::size_t i = 0; i < _Stored; ++i) {
        const StoredSnapshot& slot = _Snapshots[(_Oldest + i) % kStoredSnapshots];
        if (slot.id == snapshotId) return &slot.snapshot;
    }
    return nullptr;
}

// Returns a shared copy, which outlives the slot and, while held, keeps Store from taking the
// snapshot's lists away.
std::shared_ptr<ISnapshot> SynchronizationService::Find(std::int32_t snapshotId) const {
    const auto* stored = Stored(snapshotId);
    return stored ? *stored : nullptr;
}

void SynchronizationService::Store(std::int32_t snapshotId, std::shared_ptr<ISnapshot> snapshot) {
    if (_Stored < kStoredSnapshots) {
        // _Oldest moves only once the ring is full, so while filling it is 0 and slots are used in
        // order from 0 to 127.
        _Snapshots[(_Oldest + _Stored) % kStoredSnapshots] = {snapshotId, std::move(snapshot)};
        ++_Stored;
        return;
    }
    // A full ring replaces its oldest entry and steps on, from slot 127 back to 0. A use count of
    // 1 means the slot is the only holder; otherwise the lists must stay intact for the other one.
    StoredSnapshot& oldest = _Snapshots[_Oldest];
    // Let go here, the oldest's lists serve the next merges.
    if (oldest.snapshot && oldest.snapshot.use_count() == 1) SnapshotDiff::GiveBackLists(*oldest.snapshot);
    oldest = {snapshotId, std::move(snapshot)};
    _Oldest = (_Oldest + 1) % kStoredSnapshots;
}

void SynchronizationService::ReceiveSnapshot(const std::shared_ptr<ISnapshot>& snapshot,
                                             std::int32_t snapshotId,
                                             std::optional<std::int32_t> sourceSnapshotId) {
    if (!snapshot) throw std::invalid_argument(rt::Format("Snapshot {0} carries no snapshot", snapshotId));
    // Checked before anything is merged or stored, so a repeated number leaves the state
    // untouched.
    if (Stored(snapshotId))
        throw std::invalid_argument(rt::Format("Snapshot {0} is already stored", snapshotId));
    std::shared_ptr<ISnapshot> full = snapshot;
    // For a whole snapshot both names mean the same object. Its lists must not be given back after
    // the announcement, which is why that step asks for sourceSnapshotId.
    std::shared_ptr<ISnapshot> restored = snapshot;
    if (sourceSnapshotId) {
        // The difference is against the snapshot it names; merged onto any other it would corrupt the state.
        const auto* base = Stored(*sourceSnapshotId);
        if (!base)
            throw std::out_of_range(
                rt::Format("Snapshot {0} is a difference against {1}, which is not stored", snapshotId,
                           *sourceSnapshotId));
        full = SnapshotDiff::GetSnapshotFromDiffBase(*base, snapshot, restored);
        if (!full) throw std::logic_error(rt::Format("{0} not supported!", TypeNameOf(**base)));
    }
    // The merge has to be finished by now: base pointed into the ring, and this call may overwrite
    // that very slot.
    Store(snapshotId, full);
    // If 7 was announced and 6 arrives late, 6 is stored and acknowledged, and can serve as a
    // base, but fires no signal.
    if (!lastAnnounced_ || snapshotId > *lastAnnounced_) {
        if (auto pc = std::dynamic_pointer_cast<PointCaptureModeSnapshot>(full)) {
            // Set before firing, so a snapshot received from within a handler is already compared
            // with this number.
            lastAnnounced_ = snapshotId;
            // The static cast holds because the merge creates restored with the same mode type as
            // full.
            _SignalBus->FireSignal(rt::MakePooled<SnapshotUpdatedSignal<PointCaptureModeSnapshot>>(
                pc, std::static_pointer_cast<PointCaptureModeSnapshot>(restored)));
        } else if (auto tdm = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshot>(full)) {
            lastAnnounced_ = snapshotId;
            _SignalBus->FireSignal(rt::MakePooled<SnapshotUpdatedSignal<TeamDeathMatchModeSnapshot>>(
                tdm, std::static_pointer_cast<TeamDeathMatchModeSnapshot>(restored)));
        } else {
            throw std::logic_error(rt::Format("{0} not supported!", TypeNameOf(*full)));
        }
    }
    // What really changed was only announced: its lists serve the next merges.
    if (sourceSnapshotId && restored && restored.use_count() == 1) SnapshotDiff::GiveBackLists(*restored);
    // Late snapshots that were not announced are acknowledged here as well.
    auto ack = rt::MakePooled<SnapshotReceivedSignal>();
    ack->SnapshotId = snapshotId;
    _MessageSender->SendNetworkSignal(ack, true, false);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::SynchronizationService)
