/*
 * Starts and stops routines through the engine's scheduler with this component as their host,
 * doing nothing when there is no engine.
 */
#include "engine/scene/MonoBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace fox::engine {

CoroutineHandle MonoBehaviour::StartCoroutine(Coroutine routine) {
    GameObject* go = gameObject();
    if (!go || !engine() || IsDestroyed()) return {};
    // The component's own enabled flag is not tested, so a disabled one can still start routines
    // on an active object.
    if (!go->activeInHierarchy() || go->isPrefabAsset()) {
        engine()->console().Log(
            LogType::Error,
            "Coroutine couldn't be started because the the game object '" + go->name() + "' is inactive!",
            this);
        return {};
    }
    return engine()->coroutines().Start(std::move(routine), this);
}

void MonoBehaviour::StopCoroutine(const CoroutineHandle& handle) {
    if (!handle || !engine()) return;
    // An empty handle has to be turned away before this, as state() is dereferenced here.
    if (handle.state()->host != this) return;  // not ours
    engine()->coroutines().Stop(handle);
}

void MonoBehaviour::StopAllCoroutines() {
    if (engine()) engine()->coroutines().StopAll(this);
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::MonoBehaviour)
