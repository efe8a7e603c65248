/*
 * Groups one PointsConfig for each of two game modes under the room-property key "Points"; either
 * pointer is null until set.
 */
#pragma once

#include <memory>

#include "match-network/protocol/configs/IConfig.h"
#include "match-network/protocol/configs/PointsConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The points of each game mode.
class PointsConfigAllMods : public rt::Object, public IConfig {
    FOX_CLASS(PointsConfigAllMods, "GameServerProtocol.Sources.Data.Configs.PointsConfigAllMods", rt::Object,
              IConfig)
public:
    static constexpr const char* ConfigKey = "Points";

    std::shared_ptr<PointsConfig> PointCaptureConfig;
    std::shared_ptr<PointsConfig> TeamDeathMatchConfig;
    // These keys are not mode ids: point capture is 0 here but 2 in GameModeIds.
    FOX_RECORD(PointsConfigAllMods, FOX_KEY(0, PointCaptureConfig), FOX_KEY(1, TeamDeathMatchConfig))
};

}  // namespace fox::matchnet::match
