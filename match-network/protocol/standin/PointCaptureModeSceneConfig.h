/*
 * Pairs the spawn point layout with the control point layout of a scene in one keyed record. Both
 * parts are held by shared pointer and are null after default construction.
 */
#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/standin/ControlPointsSceneConfig.h"
#include "match-network/protocol/standin/SpawnpointsSceneConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::protocol {

// The scene layout a control-point match reports.
class PointCaptureModeSceneConfig : public rt::Object {
    FOX_CLASS(PointCaptureModeSceneConfig,
              "GameServerProtocol.Sources.Data.Configs.Scene.PointCaptureModeSceneConfig", rt::Object)
public:
    PointCaptureModeSceneConfig() = default;
    // The pointers are taken by value and moved into place, so the record shares the layouts with
    // any other holder and does not copy them.
    PointCaptureModeSceneConfig(
        std::shared_ptr<fox::protocol::SpawnpointsSceneConfig> spawnpointsSceneConfig,
        std::shared_ptr<fox::protocol::ControlPointsSceneConfig> controlPointsSceneConfig)
        : SpawnpointsSceneConfig(std::move(spawnpointsSceneConfig)),
          ControlPointsSceneConfig(std::move(controlPointsSceneConfig)) {}

    // Written with its namespace because the member and its class share a name.
    std::shared_ptr<fox::protocol::SpawnpointsSceneConfig> SpawnpointsSceneConfig;
    std::shared_ptr<fox::protocol::ControlPointsSceneConfig> ControlPointsSceneConfig;
    FOX_RECORD(PointCaptureModeSceneConfig, FOX_KEY(0, SpawnpointsSceneConfig),
               FOX_KEY(1, ControlPointsSceneConfig))
};

}  // namespace fox::protocol
