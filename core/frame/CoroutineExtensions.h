#pragma once

#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"

namespace fox::engine {
class MonoBehaviour;
}

namespace fox::core {

// One routine per caller-owned slot: starting a new one stops the one the slot held.
struct CoroutineExtensions {
    // On a host whose object is inactive nothing changes and a warning is logged.
    static void StartCoroutineSafe(engine::MonoBehaviour* host, engine::Coroutine routine,
                                   engine::CoroutineHandle& slot);
    static void StopCoroutineSafe(engine::MonoBehaviour* host, engine::CoroutineHandle& slot);
};

}  // namespace fox::core
