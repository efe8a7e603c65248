#pragma once

#include <memory>
#include <vector>

#include "core/ui/View.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

// The battle's camera rigs: sets of real cameras switched on and off together.
namespace fox::battle::cameras {

class CameraData : public core::View {
    FOX_CLASS(CameraData, "GamePlay.Cameras.CameraData", core::View)
public:
    const std::vector<engine::Ref<engine::Camera>>& Camera() const { return _Camera; }
    // The rig's post-process controller components (the screen effects' updater drives them).
    const std::vector<engine::Ref<engine::Behaviour>>& PostProcessControllers() const {
        return _PostProcessControllers;
    }
    engine::AudioListener* AudioListener() const { return _AudioListener.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    std::vector<engine::Ref<engine::Camera>> _Camera;
    std::vector<engine::Ref<engine::Behaviour>> _PostProcessControllers;
    engine::Ref<engine::AudioListener> _AudioListener;
};

// The first-person camera's own rig.
class FPSCameraMonoData final : public CameraData {
    FOX_CLASS(FPSCameraMonoData, "FPSCameraMonoData", CameraData)
};

// The rig of the first-person hands and weapon.
class SecondCameraData final : public CameraData {
    FOX_CLASS(SecondCameraData, "GamePlay.Cameras.SecondCameraData", CameraData)
};

// The first-person scene rig: the camera animator's states choose the shot of its state-driven
// camera among the child camera views. It stands in the battle container while it lives.
class SceneCameraMonoData final : public CameraData {
    FOX_CLASS(SceneCameraMonoData, "GamePlay.Cameras.SceneCameraMonoData", CameraData)
public:
    SceneCameraMonoData* Data() { return this; }
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Ref<engine::Animator> CameraAnimator;
    std::vector<engine::Ref<core::View>> ChildCameras;
    engine::Ref<engine::StateDrivenCamera> CameraManager;
    engine::Ref<cameras::SecondCameraData> SecondCameraData;
};

// The third-person rig; also in the battle container while it lives.
class TpsCameraMonoData final : public CameraData {
    FOX_CLASS(TpsCameraMonoData, "GamePlay.Cameras.TpsCameraMonoData", CameraData)
public:
    TpsCameraMonoData* Data() { return this; }
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace fox::battle::cameras
