#pragma once

#include <functional>

#include "engine/coroutine/Coroutine.h"

namespace fox::engine {
class MonoBehaviour;
}

namespace fox::core {

// Small routines on the engine's clock.
struct CoroutineUtil {
    // Lasts `time` seconds of real time (time scale and paused game time do not matter); with 0 or
    // less it ends at its first step. Await it inside a routine.
    static engine::Coroutine WaitForRealSeconds(float time);
    // Calls `callback` (when given) at the end of the current frame.
    static void WaitForEndFrame(engine::MonoBehaviour* host, std::function<void()> callback);
    // Calls `callback` (when given) after `delay` seconds of game time.
    static void DelayMethod(engine::MonoBehaviour* host, float delay, std::function<void()> callback);
};

}  // namespace fox::core
