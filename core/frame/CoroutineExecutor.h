/*
 * Adapts the component's own coroutine calls to ICoroutineExecutor, so callers need only the
 * interface.
 */
#pragma once

#include "core/frame/ICoroutineExecutor.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Runs the routines it is given on itself.
class CoroutineExecutor final : public engine::MonoBehaviour, public ICoroutineExecutor {
    FOX_CLASS(CoroutineExecutor, "CoroutineExecutor", engine::MonoBehaviour, ICoroutineExecutor)
public:
    engine::CoroutineHandle StartCoroutine(engine::Coroutine routine) override {
        // The qualified name reaches the base class; an unqualified call would find this override
        // again and recurse without end.
        return engine::MonoBehaviour::StartCoroutine(std::move(routine));
    }
    void StopCoroutine(const engine::CoroutineHandle& handle) override {
        engine::MonoBehaviour::StopCoroutine(handle);
    }
};

}  // namespace fox::core
