/*
 * Guards starting and stopping so that a caller's slot tracks at most one routine.
 */
#include "core/frame/CoroutineExtensions.h"

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

void CoroutineExtensions::StartCoroutineSafe(engine::MonoBehaviour* host, engine::Coroutine routine,
                                             engine::CoroutineHandle& slot) {
    if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
        ConsoleLog::Write(LogType::Warning, "can't start coroutine, gameObject is not active");
        return;
    }
    // Stopped before the slot is overwritten, because afterwards the slot no longer refers to the
    // old routine.
    if (slot) host->StopCoroutine(slot);
    slot = host->StartCoroutine(std::move(routine));
}

void CoroutineExtensions::StopCoroutineSafe(engine::MonoBehaviour* host, engine::CoroutineHandle& slot) {
    if (slot && host) host->StopCoroutine(slot);
    // Cleared even without a host, so the slot does not keep an old handle.
    slot = {};
}

}  // namespace fox::core
