/*
 * Wraps the spawn layout alone, since this mode's record has no control points, unlike
 * PointCaptureModeSceneConfig.
 */
#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/configs/scene/SpawnpointsSceneConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The map's layout for team deathmatch.
class TeamDeathMatchModeSceneConfig : public rt::Object {
    FOX_CLASS(TeamDeathMatchModeSceneConfig,
              "GameServerProtocol.Sources.Data.Configs.Scene.TeamDeathMatchModeSceneConfig", rt::Object)
public:
    TeamDeathMatchModeSceneConfig() = default;
    explicit TeamDeathMatchModeSceneConfig(std::shared_ptr<SpawnpointsSceneConfig> spawnPointsSceneConfig)
        : SpawnPointsSceneConfig(std::move(spawnPointsSceneConfig)) {}

    // The capital P sets this name apart from the type SpawnpointsSceneConfig, so the type needs
    // no qualifier here. Null after default construction.
    std::shared_ptr<SpawnpointsSceneConfig> SpawnPointsSceneConfig;
    FOX_RECORD(TeamDeathMatchModeSceneConfig, FOX_KEY(0, SpawnPointsSceneConfig))
};

}  // namespace fox::matchnet::match
