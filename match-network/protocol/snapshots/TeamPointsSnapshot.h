/*
 * Carries the points and kills of one team as a keyed record, with a text form defined in
 * SnapshotRecords.cpp.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The score of one team.
class TeamPointsSnapshot : public rt::Object {
    FOX_CLASS(TeamPointsSnapshot, "GameServerProtocol.Sources.Snapshots.TeamPointsSnapshot", rt::Object)
public:
    TeamPointsSnapshot() = default;

    // A plain optional number, unlike the unit snapshots, which hold their id as a shared
    // IdIntData.
    std::optional<std::int32_t> Id;
    std::optional<std::int32_t> Points;
    std::optional<std::int32_t> Kills;

    std::string ToString() const override;
    FOX_RECORD(TeamPointsSnapshot, FOX_KEY(0, Id), FOX_KEY(1, Points), FOX_KEY(2, Kills))
};

}  // namespace fox::matchnet::protocol
