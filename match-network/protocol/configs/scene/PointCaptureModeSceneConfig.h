/*
 * Joins the spawn groups and the control point ids of a map into one record, holding each part by
 * shared pointer.
 */
#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/configs/scene/ControlPointsSceneConfig.h"
#include "match-network/protocol/configs/scene/SpawnpointsSceneConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The map's layout for point capture.
class PointCaptureModeSceneConfig : public rt::Object {
    FOX_CLASS(PointCaptureModeSceneConfig,
              "GameServerProtocol.Sources.Data.Configs.Scene.PointCaptureModeSceneConfig", rt::Object)
public:
    PointCaptureModeSceneConfig() = default;
    PointCaptureModeSceneConfig(
        std::shared_ptr<matchnet::match::SpawnpointsSceneConfig> spawnpointsSceneConfig,
        std::shared_ptr<matchnet::match::ControlPointsSceneConfig> controlPointsSceneConfig)
        : SpawnpointsSceneConfig(std::move(spawnpointsSceneConfig)),
          ControlPointsSceneConfig(std::move(controlPointsSceneConfig)) {}

    // The members bear the names of their own types, so inside this class the plain name means the
    // member. The matchnet::match qualifier is what still reaches the type. Both pointers are null
    // after default construction.
    std::shared_ptr<matchnet::match::SpawnpointsSceneConfig> SpawnpointsSceneConfig;
    std::shared_ptr<matchnet::match::ControlPointsSceneConfig> ControlPointsSceneConfig;
    FOX_RECORD(PointCaptureModeSceneConfig, FOX_KEY(0, SpawnpointsSceneConfig),
               FOX_KEY(1, ControlPointsSceneConfig))
};

}  // namespace fox::matchnet::match
