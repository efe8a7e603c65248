#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/common/signals/ProgressBarSignals.h"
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
using ControlPointProgressSignal = ProgressBarNotificationGamePlaySignal<ControlPointViewData>;

// The developer console asks for a point's log.
class DevDropCPLogsSignal final : public rt::Object {
    FOX_CLASS(DevDropCPLogsSignal, "Common.Features.DevGameConsole.DevDropCPLogsSignal", rt::Object)
public:
    explicit DevDropCPLogsSignal(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

}  // namespace fox::battle::modes
