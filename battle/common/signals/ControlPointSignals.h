#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/math/Vector3.h"
#include "runtime/Object.h"

namespace fox::battle::modes {

class ControlPointViewData;

// A point's owner as the last snapshot entry said (none: neutral); fired for every processed entry in
// the captured or neutral state, which the bots' events rely on.
struct PointCapturedSignal {
    FOX_STRUCT(PointCapturedSignal, "GamePlay.ControlPoints.PointCapturedSignal")
    std::optional<std::int32_t> newOwner;
    std::int32_t Index = 0;
};

// Every point is set up.
struct ControlPointsLoaded {
    FOX_STRUCT(ControlPointsLoaded, "GamePlay.ControlPoints.ControlPointsLoaded")
};

// A sound cue of a point, played at its position.
struct ControlPointSoundSignal {
    FOX_STRUCT(ControlPointSoundSignal, "Audio.ControlPointSoundSignal")
    std::string Id;
    std::int32_t ControlPointId = 0;
    engine::Vector3 Pos;
};

// A local unit entered or left a point: the HUD's progress notification.
class ProgressBarNotificationGamePlaySignal final : public rt::Object {
    FOX_CLASS(ProgressBarNotificationGamePlaySignal,
              "ProgressBarNotificationGamePlaySignal`1[GamePlay.ControlPoints.ControlPointViewData]",
              rt::Object)
public:
    ProgressBarNotificationGamePlaySignal(std::shared_ptr<ControlPointViewData> data, std::int32_t unitId)
        : Data(std::move(data)), UnitId(unitId) {}
    std::shared_ptr<ControlPointViewData> Data;
    std::int32_t UnitId = 0;
};

// The developer console asks for a point's log.
class DevDropCPLogsSignal final : public rt::Object {
    FOX_CLASS(DevDropCPLogsSignal, "Common.Features.DevGameConsole.DevDropCPLogsSignal", rt::Object)
public:
    explicit DevDropCPLogsSignal(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

}  // namespace fox::battle::modes
