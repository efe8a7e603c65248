#pragma once

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/Event.h"

namespace fox::engine {

// Runs its brain once a frame after every other per-frame step (LateUpdate included), so the shots
// follow targets that moved in the same frame.
class VirtualCameraUpdater final : public MonoBehaviour {
    FOX_CLASS(VirtualCameraUpdater, "Engine.VirtualCameraUpdater", MonoBehaviour)
public:
    VirtualCameraUpdater() = default;
    VirtualCameraUpdater(const VirtualCameraUpdater& other) : MonoBehaviour(other), _Brain(other._Brain) {}
    ~VirtualCameraUpdater() override;

    Ref<VirtualCameraBrain> _Brain;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const ObjectRemap& remap) override { remap(_Brain); }

private:
    void Unhook();

    class Engine* engine_ = nullptr;
    rt::Subscription hook_{};
};

}  // namespace fox::engine
