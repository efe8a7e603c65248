/*
 * Carries the rating points of one unit as a keyed record of its id and an optional number.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Rating points of one unit.
class RatingDataSnapshot : public rt::Object {
    FOX_CLASS(RatingDataSnapshot, "GameServerProtocol.Sources.Snapshots.RatingDataSnapshot", rt::Object)
public:
    RatingDataSnapshot() = default;

    std::shared_ptr<fox::shared::protocol::IdIntData> Id;
    // Empty means that no points are carried, which differs from a present score of 0.
    std::optional<std::int32_t> Points;
    FOX_RECORD(RatingDataSnapshot, FOX_KEY(0, Id), FOX_KEY(1, Points))
};

}  // namespace fox::matchnet::protocol
