/*
 * Keeps the scene and third-person rigs registered in the game container from Awake to OnDestroy,
 * and hands the object references a rig holds to a remap. The type lines at the end also cover the
 * rigs that add no code of their own.
 */
#include "battle/cameras/CameraRigs.h"

#include "core/di/GameContainer.h"
#include "core/scenes/SceneSceneObject.h"

namespace fox::battle::cameras {

void CameraData::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& camera : _Camera) remap(camera);
    for (auto& controller : _PostProcessControllers) remap(controller);
    remap(_AudioListener);
}

void SceneCameraMonoData::Awake() {
    core::RegisterSceneObject<core::GameContainer>(this);
}

void SceneCameraMonoData::OnDestroy() {
    core::UnregisterSceneObject<core::GameContainer>(this);
}

void SceneCameraMonoData::RemapReferences(const engine::ObjectRemap& remap) {
    // The base call covers the cameras, the post-process controllers and the listener; a reference
    // field added to this class needs its own line below.
    CameraData::RemapReferences(remap);
    remap(CameraAnimator);
    for (auto& view : ChildCameras) remap(view);
    remap(CameraManager);
    remap(SecondCameraData);
}

void TpsCameraMonoData::Awake() {
    core::RegisterSceneObject<core::GameContainer>(this);
}

void TpsCameraMonoData::OnDestroy() {
    core::UnregisterSceneObject<core::GameContainer>(this);
}

}  // namespace fox::battle::cameras

FOX_TYPE(fox::battle::cameras::CameraData)
FOX_TYPE(fox::battle::cameras::SecondCameraData)
FOX_TYPE(fox::battle::cameras::SceneCameraMonoData)
FOX_TYPE(fox::battle::cameras::TpsCameraMonoData)

FOX_TYPE(fox::battle::cameras::FPSCameraMonoData)
