#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace fox::matchnet::protocol {

// A snapshot update signal: the snapshot, its number and, for a difference, the number of its base.
template <class T>
class ISnapshotUpdate {
public:
    virtual ~ISnapshotUpdate() = default;
    virtual std::shared_ptr<T> SnapShot() const = 0;
    virtual std::int32_t GetSnapshotId() const = 0;
    virtual std::optional<std::int32_t> GetSourceSnapshotId() const = 0;
};

}  // namespace fox::matchnet::protocol
