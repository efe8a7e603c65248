#pragma once

#include <vector>

#include "battle/common/cameras/IVirtualCamera.h"
#include "core/ui/View.h"
#include "engine/animation/Animator.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "ui/canvas-manager/MainCamera.h"

// The views of the battle's camera rigs that the camera services find by type and drive.
namespace fox::battle::cameras {

// Base marker of the views that hold a virtual camera.
class VirtualCameraView : public core::View {
    FOX_CLASS(VirtualCameraView, "GamePlay.Cameras.VirtualCameraView", core::View)
protected:
    VirtualCameraView() = default;
};

// A camera holder: one virtual camera (set when the rig is built), its targets set through the view.
class VirtualCameraHolderView : public VirtualCameraView, public IVirtualCamera {
    FOX_CLASS(VirtualCameraHolderView, "GamePlay.Cameras.VirtualCameraHolderView", VirtualCameraView,
              IVirtualCamera)
public:
    engine::VirtualCamera* VirtualCamera() const override { return _VirtualCamera.get(); }
    void SetFollow(engine::Transform* target) override;
    void SetLookAt(engine::Transform* target) override;
    void SetLookAndFollow(engine::Transform* target) override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_VirtualCamera); }

    engine::Ref<engine::VirtualCamera> _VirtualCamera;

protected:
    VirtualCameraHolderView() = default;
    // The follow offset of the camera's transposer, when it has one.
    void SetFollowOffset(const engine::Vector3& offset);
};

// The overview of the level before the local unit exists.
class LevelCameraView final : public VirtualCameraHolderView {
    FOX_CLASS(LevelCameraView, "GamePlay.Cameras.LevelCameraView", VirtualCameraHolderView)
public:
    void Start() override;
    void SetPosition(const engine::Vector3& position) { SetFollowOffset(position); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        VirtualCameraHolderView::RemapReferences(remap);
        remap(_MyTarget);
    }

    engine::Ref<engine::Transform> _MyTarget;
};

// The first-person camera; follows the unit's followed transform.
class FpsCameraView final : public VirtualCameraHolderView {
    FOX_CLASS(FpsCameraView, "GamePlay.Cameras.FpsCameraView", VirtualCameraHolderView)
};

// The free-look camera.
class FreeLookCameraView final : public VirtualCameraHolderView {
    FOX_CLASS(FreeLookCameraView, "GamePlay.Cameras.FreeLookCameraView", VirtualCameraHolderView)
};

class TransitionCameraView final : public VirtualCameraHolderView {
    FOX_CLASS(TransitionCameraView, "GamePlay.Cameras.TransitionCameraView", VirtualCameraHolderView)
public:
    void SetFov(float value) {
        if (auto* camera = VirtualCamera()) camera->Lens.FieldOfView = value;
    }
};

// A virtual camera the scene camera controller aims at its targets.
class ScriptedCamera final : public VirtualCameraHolderView {
    FOX_CLASS(ScriptedCamera, "ScriptedCamera", VirtualCameraHolderView)
};

// The death camera: follows the unit's camera nest and looks at its chest.
class ScriptedCameraView final : public VirtualCameraHolderView {
    FOX_CLASS(ScriptedCameraView, "GamePlay.Cameras.ScriptedCameraView", VirtualCameraHolderView)
public:
    void SetPosition(const engine::Vector3& pos) { SetFollowOffset(pos); }
};

// Markers of the third-person camera, its nest (the pivot it hangs from), a custom nest and its aim.
class TPSCameraView final : public core::View {
    FOX_CLASS(TPSCameraView, "GamePlay.Cameras.TPSCameraView", core::View)
};
class TPSCameraNestView final : public core::View {
    FOX_CLASS(TPSCameraNestView, "GamePlay.Cameras.TPSCameraNestView", core::View)
};
class TPSCameraNestCustomView final : public core::View {
    FOX_CLASS(TPSCameraNestCustomView, "GamePlay.Cameras.TPSCameraNestCustomView", core::View)
};
class TpsCameraTargetView final : public core::View {
    FOX_CLASS(TpsCameraTargetView, "GamePlay.Cameras.TpsCameraTargetView", core::View)
};

// A virtual camera exposed to code.
class SceneVirtualCamera final : public core::View {
    FOX_CLASS(SceneVirtualCamera, "GamePlay.Cameras.SceneVirtualCamera", core::View)
public:
    engine::VirtualCamera* Data() const { return _VirtualCamera.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_VirtualCamera); }
    engine::Ref<engine::VirtualCamera> _VirtualCamera;
};

// A named state-driven camera.
class StateDrivenCameraData final : public core::View {
    FOX_CLASS(StateDrivenCameraData, "GamePlay.Cameras.StateDrivenCameraData", core::View)
public:
    StateDrivenCameraData* Data() { return this; }
    engine::StateDrivenCamera* StateDrivenCamera() const { return _StateDrivenCamera.get(); }
    const std::string& Name() const { return _Name; }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_StateDrivenCamera); }

    engine::Ref<engine::StateDrivenCamera> _StateDrivenCamera;
    std::string _Name;
};

// Sets a trigger on the animator of each of its state-driven cameras; no service makes one.
class CameraManager final : public rt::Object {
    FOX_CLASS(CameraManager, "Gameplay.Features.Camera.CameraManager", rt::Object)
public:
    explicit CameraManager(std::vector<engine::Ref<engine::StateDrivenCamera>> cameras)
        : _StateDriveCameras(std::move(cameras)) {}
    void SetTrigger(std::string_view trigger);

private:
    std::vector<engine::Ref<engine::StateDrivenCamera>> _StateDriveCameras;
};

// The level camera's target in the scene; the camera service receives it from the battle container.
class SceneCameraTarget final : public engine::MonoBehaviour {
    FOX_CLASS(SceneCameraTarget, "GamePlay.Cameras.SceneCameraTarget", engine::MonoBehaviour)
public:
    void Awake() override;
    void OnDestroy() override;
};

// Markers of camera roots and targets.
class FirstCameraRootView final : public core::View {
    FOX_CLASS(FirstCameraRootView, "GamePlay.Cameras.FirstCameraRootView", core::View)
};
class GameCameraTargetView final : public core::View {
    FOX_CLASS(GameCameraTargetView, "GamePlay.Cameras.GameCameraTargetView", core::View)
};

// Marks the main camera of a scene: the interface's marker.
using MainCamera = ui::canvasmanager::MainCamera;

// Listed while enabled; no camera of the battle reads the list.
class CameraFocusPoint final : public engine::MonoBehaviour {
    FOX_CLASS(CameraFocusPoint, "GamePlay.Cameras.CameraFocusPoint", engine::MonoBehaviour)
public:
    CameraFocusPoint() = default;
    CameraFocusPoint(const CameraFocusPoint& other) : engine::MonoBehaviour(other), Weight(other.Weight) {}
    ~CameraFocusPoint() override;
    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<CameraFocusPoint*>& CameraFocusPoints();

    float Weight = 0.25f;
};

// Remembers its camera's field of view and local rotation when it starts; RestoreSettings puts both
// back.
class CameraSettings final : public engine::MonoBehaviour {
    FOX_CLASS(CameraSettings, "CameraTools.Sources.CameraSettings", engine::MonoBehaviour)
public:
    void Start() override;
    void RestoreSettings();
    bool IsStaticCamera() const { return _isStaticCamera; }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_cam); }

    bool _isStaticCamera = false;
    engine::Ref<engine::Camera> _cam;

private:
    float _fov = 60.0f;
    engine::Quaternion _rotation = engine::Quaternion::identity;
};

// The local player's shake node, which the camera shake drives, and a marker of shaken cameras.
class ShakeView final : public core::View {
    FOX_CLASS(ShakeView, "Gameplay.Features.Camera.ShakeView", core::View)
};
class CameraShakerView final : public core::View {
    FOX_CLASS(CameraShakerView, "Gameplay.Features.Camera.CameraShakerView", core::View)
};

}  // namespace fox::battle::cameras
