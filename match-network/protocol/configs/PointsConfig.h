#pragma once

#include <cstdint>

#include "match-network/protocol/configs/IConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// A team's points at the start and at which it wins; travels only inside PointsConfigAllMods.
class PointsConfig : public rt::Object, public IConfig {
    FOX_CLASS(PointsConfig, "GameServerProtocol.Sources.Data.Configs.PointsConfig", rt::Object, IConfig)
public:
    std::int32_t StartPointsAmount = 0;
    std::int32_t MaxPointsAmount = 0;
    FOX_RECORD(PointsConfig, FOX_KEY(0, StartPointsAmount), FOX_KEY(1, MaxPointsAmount))
};

}  // namespace fox::matchnet::match
