#pragma once

#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/Behaviour.h"

namespace fox::engine {

// The base of scripted components: the life-cycle messages of Component plus routines hosted
// on this component. Routines end with the host's destruction or its object's deactivation (not
// when only the component is disabled).
class MonoBehaviour : public Behaviour {
    FOX_CLASS(MonoBehaviour, "Engine.MonoBehaviour", Behaviour)
public:
    // Runs the routine to its first wait at once. On an object that is not active in the
    // hierarchy nothing starts and an error is logged; the handle is then empty.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();
};

}  // namespace fox::engine
