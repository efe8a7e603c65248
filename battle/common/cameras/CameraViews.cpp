/*
 * Connects the battle cameras to their scene objects. The holder's setters pass targets and
 * offsets on to its virtual camera and do nothing when there is none, so LevelCameraView can apply
 * its target in Start without checking for a camera. Focus points keep a shared list of the
 * enabled ones, and CameraSettings records a camera's view at Start so that it can be put back
 * later.
 */
#include "battle/common/cameras/CameraViews.h"

#include <algorithm>

#include "core/di/GameContainer.h"
#include "core/scenes/SceneSceneObject.h"

namespace fox::battle::cameras {

void VirtualCameraHolderView::SetFollow(engine::Transform* target) {
    if (auto* camera = VirtualCamera()) camera->SetFollow(target);
}

void VirtualCameraHolderView::SetLookAt(engine::Transform* target) {
    if (auto* camera = VirtualCamera()) camera->SetLookAt(target);
}

void VirtualCameraHolderView::SetLookAndFollow(engine::Transform* target) {
    if (auto* camera = VirtualCamera()) {
        camera->SetFollow(target);
        camera->SetLookAt(target);
    }
}

void VirtualCameraHolderView::SetFollowOffset(const engine::Vector3& offset) {
    auto* camera = VirtualCamera();
    // The offset lives on the transposer, so a camera without one is left unchanged.
    if (auto* body = camera ? camera->GetTransposer() : nullptr) body->FollowOffset = offset;
}

void LevelCameraView::Start() {
    if (_MyTarget) SetLookAndFollow(_MyTarget.get());
}

void CameraManager::SetTrigger(std::string_view trigger) {
    for (const auto& camera : _StateDriveCameras)
        if (camera && camera->AnimatedTarget) camera->AnimatedTarget->SetTrigger(trigger);
}

void SceneCameraTarget::Awake() {
    core::RegisterSceneObject<core::GameContainer>(this);
}

// Undoes the registration made in Awake, so the container is not left with a destroyed target.
void SceneCameraTarget::OnDestroy() {
    core::UnregisterSceneObject<core::GameContainer>(this);
}

namespace {
std::vector<CameraFocusPoint*>& FocusPointList() {
    // A function-local static is built on first use, so it is ready whichever file's static
    // objects are set up first.
    static std::vector<CameraFocusPoint*> points;
    return points;
}
}  // namespace

// The list holds raw pointers, so a point destroyed without OnDisable must still leave it. Erasing
// an absent point does nothing.
CameraFocusPoint::~CameraFocusPoint() {
    std::erase(FocusPointList(), this);
}

void CameraFocusPoint::OnEnable() {
    auto& points = FocusPointList();
    // A repeated enable adds no duplicate; a point disabled and enabled again goes to the end.
    if (std::find(points.begin(), points.end(), this) == points.end()) points.push_back(this);
}

void CameraFocusPoint::OnDisable() {
    std::erase(FocusPointList(), this);
}

// Returns the live list, so enabling or disabling points while looping over it can invalidate the
// loop.
const std::vector<CameraFocusPoint*>& CameraFocusPoint::CameraFocusPoints() {
    return FocusPointList();
}

// RestoreSettings writes back what is stored here, so it depends on Start having run with a
// camera. The position is not saved.
void CameraSettings::Start() {
    if (!_cam) return;
    _fov = _cam->fieldOfView();
    _rotation = _cam->transform()->localRotation();
}

void CameraSettings::RestoreSettings() {
    if (!_cam) return;
    _cam->set_fieldOfView(_fov);
    _cam->transform()->set_localRotation(_rotation);
}

}  // namespace fox::battle::cameras

FOX_TYPE(fox::battle::cameras::VirtualCameraView)
FOX_TYPE(fox::battle::cameras::VirtualCameraHolderView)
FOX_TYPE(fox::battle::cameras::LevelCameraView)
FOX_TYPE(fox::battle::cameras::CameraManager)
FOX_TYPE(fox::battle::cameras::SceneCameraTarget)
FOX_TYPE(fox::battle::cameras::CameraFocusPoint)
FOX_TYPE(fox::battle::cameras::CameraSettings)

FOX_TYPE(fox::battle::cameras::CameraShakerView)
FOX_TYPE(fox::battle::cameras::FirstCameraRootView)
FOX_TYPE(fox::battle::cameras::FpsCameraView)
FOX_TYPE(fox::battle::cameras::FreeLookCameraView)
FOX_TYPE(fox::battle::cameras::GameCameraTargetView)
FOX_TYPE(fox::battle::cameras::SceneVirtualCamera)
FOX_TYPE(fox::battle::cameras::ScriptedCameraView)
FOX_TYPE(fox::battle::cameras::ShakeView)
FOX_TYPE(fox::battle::cameras::StateDrivenCameraData)
FOX_TYPE(fox::battle::cameras::TPSCameraNestCustomView)
FOX_TYPE(fox::battle::cameras::TPSCameraNestView)
FOX_TYPE(fox::battle::cameras::TPSCameraView)
FOX_TYPE(fox::battle::cameras::TpsCameraTargetView)
FOX_TYPE(fox::battle::cameras::TransitionCameraView)

FOX_TYPE(fox::battle::cameras::ScriptedCamera)
