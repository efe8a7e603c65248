#pragma once

#include <string>

#include "platform/analytics/EventFields.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::menu {

// The analytics report of the run's first session: its id, the player and when it began, as texts.
class StartSessionStatusEventSignal final : public rt::Object {
    FOX_CLASS(StartSessionStatusEventSignal,
              "Common.Features.Analytics.Signals.StartSessionStatusEventSignal", rt::Object)
public:
    rt::Nullable<std::string> GameSessionId;
    rt::Nullable<std::string> PlayerId;
    rt::Nullable<std::string> Date;
    FOX_EVENT(StartSessionStatusEventSignal, FOX_EVENT_FIELD(GameSessionId), FOX_EVENT_FIELD(PlayerId),
              FOX_EVENT_FIELD(Date))
};

}  // namespace fox::menu
