#pragma once

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/scene/MonoBehaviour.h"
#include "rendering/camera-rig/RigInputData.h"

namespace fox::rendering::camerarig {

// The camera's field of view along curves: the zoom toggles between the view at start and
// `zoomFOV`, the run widens it to `runFOV` and back. One change runs at a time on its host.
class CameraZoom {
public:
    float zoomFOV = 20;
    engine::AnimationCurve zoomCurve;
    float zoomTransitionDuration = 0;
    float runFOV = 60;
    engine::AnimationCurve runCurve;
    float runTransitionDuration = 0;
    float runReturnTransitionDuration = 0;

    void Init(engine::Camera* camera, const engine::Ref<CameraInputData>& input);
    // A zoom change, or while running only the zooming flag.
    void ChangeFOV(engine::MonoBehaviour& host);
    // Towards `runFOV`, or back to the view at start when `returning`.
    void ChangeRunFOV(bool returning, engine::MonoBehaviour& host);

    float InitFOV() const { return m_initFOV; }
    bool Running() const { return m_running; }
    bool Zooming() const { return m_zooming; }

private:
    void StopChanges(engine::MonoBehaviour& host);
    engine::Coroutine ChangeRoutine(float speed, float target, const engine::AnimationCurve* curve);

    float m_initFOV = 0;
    engine::Ref<CameraInputData> m_camInputData;
    bool m_running = false;
    bool m_zooming = false;
    engine::Ref<engine::Camera> m_cam;
    engine::CoroutineHandle m_ChangeFOVRoutine;
    engine::CoroutineHandle m_ChangeRunFOVRoutine;
};

}  // namespace fox::rendering::camerarig
