/*
 * Drives the scene rig through a reference that can turn null: animator triggers go out by index,
 * and child views are found or swapped by type. With the rig, the view or the composer absent, a
 * call does nothing or gives null.
 */
#include "battle/cameras/SceneCameraController.h"

#include <utility>

namespace fox::battle::cameras {

SceneCameraController::SceneCameraController(engine::Ref<SceneCameraMonoData> cameraData,
                                             std::shared_ptr<SceneCameraSettings> settings)
    : _CameraData(std::move(cameraData)),
      _Settings(std::move(settings)),
      _TriggerMap{"ToSteady", "ToScripted", "ToEnemyFollow", "ToTransition",
                  "ToFps",    "ToStart",    "ToRespawn"} {}

void SceneCameraController::SetTrigger(int index) {
    SceneCameraMonoData* data = _CameraData.get();
    if (!data || !data->CameraAnimator) return;
    data->CameraAnimator->SetTrigger(_TriggerMap[static_cast<std::size_t>(index)]);
}

core::View* SceneCameraController::Find(const rt::Type& type) const {
    SceneCameraMonoData* data = _CameraData.get();
    if (!data) return nullptr;
    // Type objects are compared by address, so only the exact class matches; empty entries are
    // skipped and the first match wins.
    for (const auto& view : data->ChildCameras)
        if (view && &view->GetType() == &type) return view.get();
    return nullptr;
}

void SceneCameraController::Replace(const rt::Type& type, core::View* view) {
    SceneCameraMonoData* data = _CameraData.get();
    if (!data) return;
    for (auto& child : data->ChildCameras)
        if (child && &child->GetType() == &type) {
            // Later lookups go by the new view's own type; a null view empties the slot, and
            // Replace then skips it.
            child = engine::Ref<core::View>(view);
            return;
        }
}

void SceneCameraController::SetComposerScreenY(engine::VirtualCamera* camera, float value) {
    if (auto* composer = camera ? camera->GetComposer() : nullptr) composer->ScreenY = value;
}

void SceneCameraController::SetSceneCameraPositions() {
    if (!_Settings) return;
    const auto& p = _Settings->SceneCameraPositions;
    auto* view = dynamic_cast<LevelCameraView*>(Find(rt::TypeOf<LevelCameraView>()));
    // Fewer than three numbers leave the view where it is; from 4, 5, 6, 7 the position becomes
    // (4, 5, 6) and the rest is ignored.
    if (view && p.size() >= 3) view->SetPosition({p[0], p[1], p[2]});
}

}  // namespace fox::battle::cameras

FOX_TYPE(fox::battle::cameras::SceneCameraController)
