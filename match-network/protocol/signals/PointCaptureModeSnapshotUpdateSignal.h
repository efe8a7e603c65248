/*
 * Carries a control-point snapshot with its number and an optional base number, and exposes all
 * three through ISnapshotUpdate. Code written against that interface can thus handle the update
 * without knowing its field names.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "match-network/protocol/signals/ISnapshotUpdate.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A whole snapshot, or a difference against SourceSnapshotId.
class PointCaptureModeSnapshotUpdateSignal
    : public rt::Object,
      public INetworkSignal,
      public ISnapshotUpdate<fox::matchnet::protocol::PointCaptureModeSnapshot> {
    FOX_CLASS(PointCaptureModeSnapshotUpdateSignal, "GameServerProtocol.PointCaptureModeSnapshotUpdateSignal",
              rt::Object, INetworkSignal, ISnapshotUpdate<fox::matchnet::protocol::PointCaptureModeSnapshot>)
public:
    PointCaptureModeSnapshotUpdateSignal() = default;

    std::shared_ptr<fox::matchnet::protocol::PointCaptureModeSnapshot> PointCaptureModeSnapshot;
    std::int32_t SnapshotId = 0;
    // Empty marks a whole snapshot. With SnapshotId 12, a value of 10 means a difference to apply
    // to snapshot 10; a value of 0 would still name a base.
    std::optional<std::int32_t> SourceSnapshotId;

    // Returns another owner of the same snapshot, not a copy, so changes made through it show in
    // the signal; null while the field is unset.
    std::shared_ptr<fox::matchnet::protocol::PointCaptureModeSnapshot> SnapShot() const override {
        return PointCaptureModeSnapshot;
    }
    std::int32_t GetSnapshotId() const override { return SnapshotId; }
    std::optional<std::int32_t> GetSourceSnapshotId() const override { return SourceSnapshotId; }
    FOX_RECORD(PointCaptureModeSnapshotUpdateSignal, FOX_KEY(0, PointCaptureModeSnapshot),
               FOX_KEY(1, SnapshotId), FOX_KEY(2, SourceSnapshotId))
};

}  // namespace fox::matchnet::protocol
