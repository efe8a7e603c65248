#pragma once

#include "core/frame/FrameEvent.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// The shared frame hub of the battle and menu services: frame, fixed-step and late-frame events
// and the application's pause, focus and quit notices. Its component also hosts the routines of
// services that are no components. Headless there is no interface pass, so OnGUIAction is never
// raised; OnAnimatorUpdate is raised by the animation code, not here.
class UnityEventProvider final : public engine::MonoBehaviour {
    FOX_CLASS(UnityEventProvider, "UnityEventProvider", engine::MonoBehaviour)
public:
    UnityEventProvider() = default;
    UnityEventProvider(const UnityEventProvider& other) : engine::MonoBehaviour(other) {}

    FrameEvent<>& OnUpdate() { return on_update_; }
    FrameEvent<>& OnFixedUpdate() { return on_fixed_update_; }
    FrameEvent<>& OnLateUpdate() { return on_late_update_; }
    FrameEvent<bool>& OnAppPause() { return on_app_pause_; }
    FrameEvent<bool>& OnAppFocus() { return on_app_focus_; }
    FrameEvent<>& OnAppQuit() { return on_app_quit_; }
    FrameEvent<>& OnGUIAction() { return on_gui_action_; }
    FrameEvent<>& OnAnimatorUpdate() { return on_animator_update_; }

    void Update() override { on_update_.Invoke(); }
    void FixedUpdate() override { on_fixed_update_.Invoke(); }
    void LateUpdate() override { on_late_update_.Invoke(); }
    void OnApplicationPause(bool paused) override { on_app_pause_.Invoke(paused); }
    void OnApplicationFocus(bool focused) override { on_app_focus_.Invoke(focused); }
    void OnApplicationQuit() override { on_app_quit_.Invoke(); }

private:
    FrameEvent<> on_update_;
    FrameEvent<> on_fixed_update_;
    FrameEvent<> on_late_update_;
    FrameEvent<bool> on_app_pause_;
    FrameEvent<bool> on_app_focus_;
    FrameEvent<> on_app_quit_;
    FrameEvent<> on_gui_action_;
    FrameEvent<> on_animator_update_;
};

}  // namespace fox::core
