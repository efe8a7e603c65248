#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/contexts/GameContext.h"
#include "core/di/ObjectPtr.h"
#include "engine/coroutine/Coroutine.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::core {

// Watches a data group of the battle: calls OnEventTriggered when WaitUntil holds for it, and again
// every ResetOnTimer seconds after that while it holds.
struct CreateListenerSignal {
    FOX_STRUCT(CreateListenerSignal, "DataListeners.CreateListenerSignal")
    std::function<bool(const ObjectPtr&)> WaitUntil;
    std::function<void()> OnEventTriggered;
    std::function<ObjectPtr(GameContext&)> GetTargetDataGroup;
    rt::Guid ListenerId;
    std::optional<float> ResetOnTimer;
};

// A watch over any condition: enter when WaitUntil holds (still holding after CheckTime when given),
// exit when ExitCondition holds, then optionally wait out ResetCondition and watch again.
struct CreateSimpleSignalListener {
    FOX_STRUCT(CreateSimpleSignalListener, "DataListeners.CreateSimpleSignalListener")
    std::function<bool()> WaitUntil;
    std::function<void()> OnEventTriggered;
    std::function<void()> OnExitTriggered;
    rt::Guid ListenerId;
    std::string Name;
    std::function<engine::Coroutine()> ResetCondition;  // empty: none
    std::function<bool()> ExitCondition;
    std::optional<float> CheckTime;
};

struct KillListenerSignal {
    FOX_STRUCT(KillListenerSignal, "DataListeners.KillListenerSignal")
    rt::Guid ListenerId;
};

}  // namespace fox::core
