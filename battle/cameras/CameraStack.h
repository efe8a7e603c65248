#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/di/base/InitableMonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "runtime/Object.h"

namespace fox::battle::cameras {

// Plain cameras of which exactly the top one is on. The bottom camera is never popped.
class CameraStack final : public rt::Object {
    FOX_CLASS(CameraStack, "GamePlay.Cameras.CameraStack", rt::Object)
public:
    std::function<void(engine::Camera*, bool)> OnCameraChanged = [](engine::Camera*, bool) {};
    std::vector<engine::Ref<engine::Camera>> Cameras;

    engine::Camera* TopCamera() const { return Cameras.empty() ? nullptr : Cameras.back().get(); }
    void Push(engine::Camera* camera);
    void RemoveCamera(engine::Camera* camera);

private:
    void SetTopActive(bool active);
    void PopCamera();
};

// Puts its own camera on a stack when it starts (or switches it off), and takes it off when destroyed.
class CameraStackNode final : public core::InitableMonoBehaviour {
    FOX_CLASS(CameraStackNode, "GamePlay.Cameras.CameraStackNode", core::InitableMonoBehaviour)
public:
    std::shared_ptr<CameraStack> _stack;
    bool _activateOnStart = false;

    void SafeStart() override;
    void OnDestroy() override;
};

}  // namespace fox::battle::cameras
