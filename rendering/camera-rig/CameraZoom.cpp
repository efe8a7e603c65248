/*
 * Moves a camera's field of view along a curve in a coroutine that runs on a host the caller
 * supplies. Zoom and run changes share one routine, and starting either stops both, so the view
 * has a single writer here. Init records the view that changes return to and has to come first.
 */
#include "rendering/camera-rig/CameraZoom.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace fox::rendering::camerarig {
namespace {

// A change of no duration ends in its first step, even in a frame of no time.
float ZoomStepsPerSecond(float duration) {
    return duration > 0 ? 1 / duration : std::numeric_limits<float>::infinity();
}

}  // namespace

void CameraZoom::Init(engine::Camera* camera, const engine::Ref<CameraInputData>& input) {
    m_cam = camera;
    m_camInputData = input;
    m_initFOV = camera ? camera->fieldOfView() : 0;
}

void CameraZoom::StopChanges(engine::MonoBehaviour& host) {
    host.StopCoroutine(m_ChangeRunFOVRoutine);
    host.StopCoroutine(m_ChangeFOVRoutine);
    m_ChangeRunFOVRoutine = {};
    m_ChangeFOVRoutine = {};
}

void CameraZoom::ChangeFOV(engine::MonoBehaviour& host) {
    CameraInputData* input = m_camInputData.get();
    if (!input) return;
    // The run keeps the view while it lasts, so a press flips just the flag and the release flips
    // it back.
    if (m_running) {
        input->set_IsZooming(!input->IsZooming());
        m_zooming = input->IsZooming();
        return;
    }
    StopChanges(host);
    // The target is chosen from the flag before the flip: not yet zooming means going to zoomFOV.
    const float target = input->IsZooming() ? m_initFOV : zoomFOV;
    input->set_IsZooming(!input->IsZooming());
    m_zooming = input->IsZooming();
    m_ChangeFOVRoutine =
        host.StartCoroutine(ChangeRoutine(ZoomStepsPerSecond(zoomTransitionDuration), target, &zoomCurve));
}

void CameraZoom::ChangeRunFOV(bool returning, engine::MonoBehaviour& host) {
    StopChanges(host);
    const float speed = ZoomStepsPerSecond(returning ? runReturnTransitionDuration : runTransitionDuration);
    m_running = !returning;
    m_ChangeRunFOVRoutine =
        host.StartCoroutine(ChangeRoutine(speed, returning ? m_initFOV : runFOV, &runCurve));
}

// The running routine uses this object and a pointer to its curve, so the CameraZoom must stay in
// place until the change ends or is stopped.
engine::Coroutine CameraZoom::ChangeRoutine(float speed, float target, const engine::AnimationCurve* curve) {
    engine::Camera* camera = m_cam.get();
    if (!camera) co_return;
    // Starting from the present view avoids a jump after an interruption: a zoom stopped at 40
    // goes on from 40.
    const float start = camera->fieldOfView();
    // The last step may read the curve past its end, as the lerp clamps.
    for (float progress = 0; progress < 1;) {
        // Infinity times a frame time of zero would be NaN, hence the direct 1. Otherwise a
        // duration of 0.5 gives speed 2, and a 0.1 second frame adds 0.2.
        progress = std::isinf(speed) ? 1 : progress + engine::Time::deltaTime() * speed;
        // Looked up again after each wait, as the camera may be gone by the next frame.
        if (!(camera = m_cam.get())) co_return;
        camera->set_fieldOfView(engine::Mathf::Lerp(start, target, curve->Evaluate(progress)));
        co_await nullptr;
    }
}

}  // namespace fox::rendering::camerarig
