#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// What one kind of points is worth (possibly negative) and its priority; a struct, never nil.
struct PointData {
    FOX_STRUCT(PointData, "GameServerProtocol.Sources.Data.Configs.PointData")
    PointData() = default;
    PointData(std::int32_t value, std::int32_t priority) : Value(value), Priority(priority) {}

    std::int32_t Value = 0;
    std::int32_t Priority = 0;
    FOX_RECORD(PointData, FOX_KEY(0, Value), FOX_KEY(1, Priority))
};

}  // namespace fox::matchnet::match
