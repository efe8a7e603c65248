/*
 * Activates its object on waking and deactivates it after kLifetimeSeconds of real time, whatever
 * the game's time scale.
 */
#include "scene-scripts/test-scenes/HackCamera.h"

#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/GameObject.h"

namespace fox::scenescripts {

void HackCamera::Awake() {
    gameObject()->SetActive(true);
    _Routine = StartCoroutine(SwitchOffLater());
}

void HackCamera::OnDestroy() {
    // Ends a wait still pending, so that the routine does not resume after the component is
    // destroyed.
    if (_Routine.running()) StopCoroutine(_Routine);
}

engine::Coroutine HackCamera::SwitchOffLater() {
    co_await engine::WaitForSecondsRealtime(kLifetimeSeconds);
    gameObject()->SetActive(false);
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::HackCamera)
