#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// One group of spawn points of the loaded map.
class SpawnGroupData : public rt::Object {
    FOX_CLASS(SpawnGroupData, "GameServerProtocol.Sources.Data.SpawnGroupData", rt::Object)
public:
    std::uint8_t Id = 0;
    std::uint8_t PointsAmount = 0;
    std::uint8_t DefaultTeam = 0;
    FOX_RECORD(SpawnGroupData, FOX_KEY(0, Id), FOX_KEY(1, PointsAmount), FOX_KEY(2, DefaultTeam))
};

}  // namespace fox::matchnet::match
