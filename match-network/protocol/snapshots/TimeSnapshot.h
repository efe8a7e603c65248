#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// When the match started, on the match timers' time base.
class TimeSnapshot : public rt::Object {
    FOX_CLASS(TimeSnapshot, "GameServerProtocol.Sources.Snapshots.TimeSnapshot", rt::Object)
public:
    TimeSnapshot() = default;

    std::optional<std::int32_t> GameStartTimestamp;

    std::string ToString() const override;
    FOX_RECORD(TimeSnapshot, FOX_KEY(0, GameStartTimestamp))
};

}  // namespace fox::matchnet::protocol
