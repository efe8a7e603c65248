/*
 * Ties a brain's update to the engine's PostLateUpdate hook while the component is enabled. The
 * hook captures this object, so disabling and destruction both remove it.
 */
#include "engine/cameras/VirtualCameraUpdater.h"

#include "engine/core/Engine.h"

namespace fox::engine {

VirtualCameraUpdater::~VirtualCameraUpdater() {
    Unhook();
}

void VirtualCameraUpdater::OnEnable() {
    if (hook_ || !Engine::Current()) return;
    // Remembered because another engine may be current when the hook is removed.
    engine_ = Engine::Current();
    hook_ = engine_->AddLoopHook(PlayerLoopPoint::PostLateUpdate, [this] {
        if (VirtualCameraBrain* brain = _Brain.get()) brain->ManualUpdate();
    });
}

void VirtualCameraUpdater::OnDisable() {
    Unhook();
}

void VirtualCameraUpdater::Unhook() {
    if (!hook_) return;
    if (engine_ && !engine_->isShutDown()) engine_->RemoveLoopHook(hook_);
    hook_ = {};
    engine_ = nullptr;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::VirtualCameraUpdater)
