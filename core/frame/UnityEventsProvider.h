#pragma once

#include "core/frame/FrameEvent.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Tells its subscribers when the application goes to the background (true) and comes back (false).
class UnityEventsProvider final : public engine::MonoBehaviour {
    FOX_CLASS(UnityEventsProvider, "UnityEventsProvider", engine::MonoBehaviour)
public:
    UnityEventsProvider() = default;
    UnityEventsProvider(const UnityEventsProvider& other) : engine::MonoBehaviour(other) {}

    FrameEvent<bool>& OnApplicationPaused() { return on_application_paused_; }
    void OnApplicationPause(bool paused) override { on_application_paused_.Invoke(paused); }

private:
    FrameEvent<bool> on_application_paused_;
};

}  // namespace fox::core
