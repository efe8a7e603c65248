#pragma once

#include <memory>
#include <vector>

#include "core/frame/TimerProcessor.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// An inspection slot for timers; nothing fills it.
class TimersMonoDebugView final : public engine::MonoBehaviour {
    FOX_CLASS(TimersMonoDebugView, "Common.Features.Timers.TimersMonoDebugView", engine::MonoBehaviour)
public:
    std::vector<std::shared_ptr<TimerProcessor>> TimerProcessors;
};

}  // namespace fox::core
