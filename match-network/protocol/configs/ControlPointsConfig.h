/*
 * Carries the numbers that govern capturing a point, along with a nested Equation record, under
 * the room-property key "ControlPoints" and as case 2 of the IConfig union.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "match-network/protocol/configs/IConfig.h"
#include "match-network/protocol/data/Equation.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The capture rules of control points.
class ControlPointsConfig : public rt::Object, public IConfig {
    FOX_CLASS(ControlPointsConfig, "GameServerProtocol.Sources.Data.Configs.ControlPointsConfig", rt::Object,
              IConfig)
public:
    static constexpr const char* ConfigKey = "ControlPoints";

    std::int32_t PointsPerTick = 0;
    std::int32_t CapturedPointsToFullCapture = 0;
    std::int32_t TickMs = 0;
    std::int32_t CoolDawnPointsPerTick = 0;
    std::int32_t CoolDawnPointsMax = 0;
    // The type is qualified because the member has the same name and hides it inside the class. It
    // is null until set, whereas the numbers start at zero.
    std::shared_ptr<matchnet::match::Equation> Equation;
    std::int32_t TeamPointsAwardPerTick = 0;
    FOX_RECORD(ControlPointsConfig, FOX_KEY(0, PointsPerTick), FOX_KEY(1, CapturedPointsToFullCapture),
               FOX_KEY(2, TickMs), FOX_KEY(3, CoolDawnPointsPerTick), FOX_KEY(4, CoolDawnPointsMax),
               FOX_KEY(5, Equation), FOX_KEY(6, TeamPointsAwardPerTick))
};

}  // namespace fox::matchnet::match
