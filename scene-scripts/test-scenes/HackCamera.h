#pragma once

#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::scenescripts {

// A camera object that shows itself when created and switches itself off after 30 s of real time,
// whatever the game's time scale.
class HackCamera final : public engine::MonoBehaviour {
    FOX_CLASS(HackCamera, "HackCamera", engine::MonoBehaviour)
public:
    static constexpr float kLifetimeSeconds = 30.0f;

    void Awake() override;
    void OnDestroy() override;
    bool HasPendingCall() const { return _Routine.running(); }

private:
    engine::Coroutine SwitchOffLater();

    engine::CoroutineHandle _Routine;
};

}  // namespace fox::scenescripts
