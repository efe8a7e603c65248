#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// A line of the battle event log.
class EventLogView : public engine::MonoBehaviour {
    FOX_CLASS(EventLogView, "EventLogView", engine::MonoBehaviour)
};

}  // namespace fox::core
