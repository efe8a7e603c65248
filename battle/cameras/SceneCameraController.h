/*
 * Turns template arguments into work on the scene rig: a trigger type becomes an index into the
 * animator's trigger names, and a view type becomes a search among the rig's child views. The
 * templates stay thin and pass on to non-template private methods, which hold the null checks on
 * the rig. A view that is not found makes a setter do nothing and a getter return null.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/cameras/CameraRigs.h"
#include "battle/common/cameras/CameraSettingsRecords.h"
#include "battle/common/cameras/CameraViews.h"
#include "engine/cameras/VirtualCamera.h"
#include "runtime/Object.h"

namespace fox::battle::cameras {

// The trigger types of the scene rig's animator: keys only.
struct ToSteadyTrigger {};
struct ToScriptedTrigger {};
struct ToEnemyFollowTrigger {};
struct ToTransitionTrigger {};
struct ToFpsTrigger {};
struct ToStartCameraTrigger {};
struct ToRespawnCameraTrigger {};

// The camera service's handle on the scene rig: animator triggers by trigger type, and the child camera
// views by their exact type (a view of a derived type does not match).
class SceneCameraController final : public rt::Object {
    FOX_CLASS(SceneCameraController, "GamePlay.Cameras.SceneCameraController", rt::Object)
public:
    SceneCameraController(engine::Ref<SceneCameraMonoData> cameraData,
                          std::shared_ptr<SceneCameraSettings> settings);

    // ToStartCameraTrigger gives index 5, and entry 5 of _TriggerMap is "ToStart", the name sent
    // to the animator.
    template <class TTrigger>
    void SetTrigger() {
        SetTrigger(TriggerIndex<TTrigger>());
    }
    template <class TView>
    void SetCameraTarget(engine::Transform* target) {
        if (auto* camera = AsVirtualCamera(Find(rt::TypeOf<TView>()))) camera->SetLookAndFollow(target);
    }
    template <class TView>
    void SetCameraLook(engine::Transform* target) {
        if (auto* camera = AsVirtualCamera(Find(rt::TypeOf<TView>()))) camera->SetLookAt(target);
    }
    template <class TView>
    void SetCameraFollow(engine::Transform* target) {
        if (auto* camera = AsVirtualCamera(Find(rt::TypeOf<TView>()))) camera->SetFollow(target);
    }
    template <class TView>
    void SetComposerScreenY(float value) {
        SetComposerScreenY(GetCamera<TView>(), value);
    }
    template <class TView>
    engine::VirtualCamera* GetCamera() {
        auto* camera = AsVirtualCamera(Find(rt::TypeOf<TView>()));
        return camera ? camera->VirtualCamera() : nullptr;
    }
    // Needs only that the view exists; unlike with GetCamera, the view does not have to implement
    // IVirtualCamera.
    template <class TView>
    engine::Transform* GetCameraTransform() {
        core::View* view = Find(rt::TypeOf<TView>());
        return view ? view->transform() : nullptr;
    }
    template <class TView>
    void ReplaceCamera(TView* view) {
        Replace(rt::TypeOf<TView>(), view);
    }
    void SetSceneCameraPositions();

    // The animator trigger of each trigger type, in registration order.
    const std::vector<std::string>& TriggerNames() const { return _TriggerMap; }

    // Ticks of a view controller: nothing to do.
    void Tick() {}
    void Dispose() {}

private:
    // Has no general body: each trigger type needs its own specialization below, and using a type
    // without one fails at link time.
    template <class T>
    static int TriggerIndex();
    void SetTrigger(int index);
    core::View* Find(const rt::Type& type) const;
    void Replace(const rt::Type& type, core::View* view);
    // A null view, or one that does not implement IVirtualCamera, gives null, which the callers
    // test.
    static IVirtualCamera* AsVirtualCamera(core::View* view) { return dynamic_cast<IVirtualCamera*>(view); }
    static void SetComposerScreenY(engine::VirtualCamera* camera, float value);

    engine::Ref<SceneCameraMonoData> _CameraData;
    std::shared_ptr<SceneCameraSettings> _Settings;
    // The position of a name is its trigger's index, so the constructor's list and the
    // TriggerIndex specializations must change together.
    std::vector<std::string> _TriggerMap;
};

// Full specializations are ordinary functions, so without inline each source file including this
// header would define them again and the link would fail.
template <>
inline int SceneCameraController::TriggerIndex<ToSteadyTrigger>() {
    return 0;
}
template <>
inline int SceneCameraController::TriggerIndex<ToScriptedTrigger>() {
    return 1;
}
template <>
inline int SceneCameraController::TriggerIndex<ToEnemyFollowTrigger>() {
    return 2;
}
template <>
inline int SceneCameraController::TriggerIndex<ToTransitionTrigger>() {
    return 3;
}
template <>
inline int SceneCameraController::TriggerIndex<ToFpsTrigger>() {
    return 4;
}
template <>
inline int SceneCameraController::TriggerIndex<ToStartCameraTrigger>() {
    return 5;
}
template <>
inline int SceneCameraController::TriggerIndex<ToRespawnCameraTrigger>() {
    return 6;
}

}  // namespace fox::battle::cameras
