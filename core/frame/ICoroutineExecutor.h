#pragma once

#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "runtime/Object.h"

namespace fox::core {

// Runs routines for code that is no scene component, on a component that lives for the whole run.
class ICoroutineExecutor {
    FOX_INTERFACE(ICoroutineExecutor, "ICoroutineExecutor")
public:
    virtual engine::CoroutineHandle StartCoroutine(engine::Coroutine routine) = 0;
    virtual void StopCoroutine(const engine::CoroutineHandle& handle) = 0;
};

}  // namespace fox::core
