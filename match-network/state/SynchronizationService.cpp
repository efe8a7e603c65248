#include "match-network/state/SynchronizationService.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "match-network/protocol/signals/SnapshotReceivedSignal.h"
#include "match-network/state/SnapshotDiff.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "runtime/Format.h"

namespace fox::matchnet {

using namespace shared::protocol;
using namespace matchnet::protocol;

namespace {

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

std::shared_ptr<ISnapshot> SynchronizationService::Find(std::int32_t snapshotId) const {
    auto it = _Snapshots.find(snapshotId);
    return it == _Snapshots.end() ? nullptr : it->second;
}

void SynchronizationService::Store(std::int32_t snapshotId, std::shared_ptr<ISnapshot> snapshot) {
    _Snapshots.emplace(snapshotId, std::move(snapshot));
    _Order.push_back(snapshotId);
    while (_Order.size() > kStoredSnapshots) {
        _Snapshots.erase(_Order.front());
        _Order.pop_front();
    }
}

void SynchronizationService::ReceiveSnapshot(const std::shared_ptr<ISnapshot>& snapshot,
                                             std::int32_t snapshotId,
                                             std::optional<std::int32_t> sourceSnapshotId) {
    if (!snapshot) throw std::invalid_argument(rt::Format("Snapshot {0} carries no snapshot", snapshotId));
    if (_Snapshots.contains(snapshotId))
        throw std::invalid_argument(rt::Format("Snapshot {0} is already stored", snapshotId));
    std::shared_ptr<ISnapshot> full = snapshot;
    std::shared_ptr<ISnapshot> restored = snapshot;
    if (sourceSnapshotId) {
        // The difference is against the snapshot it names; merged onto any other it would corrupt the state.
        auto base = _Snapshots.find(*sourceSnapshotId);
        if (base == _Snapshots.end())
            throw std::out_of_range(
                rt::Format("Snapshot {0} is a difference against {1}, which is not stored", snapshotId,
                           *sourceSnapshotId));
        full = SnapshotDiff::GetSnapshotFromDiffBase(base->second, snapshot, restored);
        if (!full) throw std::logic_error(rt::Format("{0} not supported!", TypeNameOf(*base->second)));
    }
    Store(snapshotId, full);
    if (!lastAnnounced_ || snapshotId > *lastAnnounced_) {
        if (auto pc = std::dynamic_pointer_cast<PointCaptureModeSnapshot>(full)) {
            lastAnnounced_ = snapshotId;
            _SignalBus->FireSignal(std::make_shared<SnapshotUpdatedSignal<PointCaptureModeSnapshot>>(
                pc, std::static_pointer_cast<PointCaptureModeSnapshot>(restored)));
        } else if (auto tdm = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshot>(full)) {
            lastAnnounced_ = snapshotId;
            _SignalBus->FireSignal(std::make_shared<SnapshotUpdatedSignal<TeamDeathMatchModeSnapshot>>(
                tdm, std::static_pointer_cast<TeamDeathMatchModeSnapshot>(restored)));
        } else {
            throw std::logic_error(rt::Format("{0} not supported!", TypeNameOf(*full)));
        }
    }
    auto ack = std::make_shared<SnapshotReceivedSignal>();
    ack->SnapshotId = snapshotId;
    _MessageSender->SendNetworkSignal(ack, true, false);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::SynchronizationService)
