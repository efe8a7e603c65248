#pragma once

#include <utility>

#include "platform/codec/ByteList.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The ids of the map's control points, in the order of its control point views.
class ControlPointsSceneConfig : public rt::Object {
    FOX_CLASS(ControlPointsSceneConfig,
              "GameServerProtocol.Sources.Data.Configs.Scene.ControlPointsSceneConfig", rt::Object)
public:
    ControlPointsSceneConfig() = default;
    explicit ControlPointsSceneConfig(rt::Nullable<platform::ByteList> controlPointsIds)
        : ControlPointsIds(std::move(controlPointsIds)) {}

    rt::Nullable<platform::ByteList> ControlPointsIds;
    FOX_RECORD(ControlPointsSceneConfig, FOX_KEY(0, ControlPointsIds))
};

}  // namespace fox::matchnet::match
